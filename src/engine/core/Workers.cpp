#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// With the thread that waits for them, as many as there are cores, up to eight.
constexpr unsigned MostWorkers = 7;

class Pool {
public:
    Pool() {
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
        while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
            const std::function<void()> work = std::move(queue.front());
            queue.pop_front();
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

Pool& Shared() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Start() { Shared(); }
int Workers::Count() { return Shared().Count(); }
void Workers::Post(std::function<void()> work) { Shared().Post(std::move(work)); }
