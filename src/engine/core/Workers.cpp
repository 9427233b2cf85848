/*
 * Runs posted work on a fixed set of threads that take it from one locked queue. `ShareOut` builds
 * on that: the caller and its helpers draw indices from a shared counter, and the caller then
 * sleeps until the finished ones add up to the count. The first call of any method makes the pool.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// With the thread that waits for them, as many as there are cores, up to eight.
constexpr unsigned MostWorkers = 7;

class Pool {
public:
    Pool() {
        // Eight cores or more give 7 threads; one core, or a count that is unknown and reported as
        // 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }

    int Count() const { return static_cast<int>(threads.size()); }

    void Post(std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(work));
        }
        wake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // False only once a stop is asked for and the queue is empty, so work already posted still
        // runs.
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            const std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            // Unlocked during the work, so that others can take theirs and the work itself may
            // post.
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    // Last, so that they stop before the rest goes.
    std::vector<std::jthread> threads;
};

// What a late worker may still touch once the caller has gone on.
struct Sharing {
    std::function<void(std::size_t)> task;
    std::size_t count = 0;
    std::atomic<std::size_t> next = 0, done = 0;
    std::mutex failing;
    std::exception_ptr failure;

    void RunTheRest() {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
            // Failed tasks count too, or the caller would wait for ever.
            if (++done == count) done.notify_all();
        }
    }
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Start() { Shared(); }
int Workers::Count() { return Shared().Count(); }
void Workers::Post(std::function<void()> work) { Shared().Post(std::move(work)); }

void Workers::ShareOut(std::size_t count, int helpers, std::function<void(std::size_t)> task) {
    const auto sharing = std::make_shared<Sharing>();
    sharing->task = std::move(task);
    sharing->count = count;
    // The caller takes a share itself, so 3 tasks need at most 2 helpers. With no tasks, `count -
    // 1` would wrap round.
    const auto posts = std::min<std::size_t>(std::clamp(helpers, 0, Count()), count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; i < posts; ++i) Post([sharing] { sharing->RunTheRest(); });
    sharing->RunTheRest();
    for (std::size_t done = sharing->done; done < count; done = sharing->done) sharing->done.wait(done);
    if (sharing->failure) std::rethrow_exception(sharing->failure);
}
