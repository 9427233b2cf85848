/*
 * Hands numbered tasks to a varying number of helper threads, and checks that each runs exactly
 * once, even when some of them throw.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Workers.h"

TEST(Workers, ShareOutRunsEveryIndexOnceBeforeReturning) {
    for (const int helpers : {0, 3, 100}) {
        // Both vectors have their full size beforehand, so each task writes only to its own
        // elements and needs no lock.
        std::vector<std::atomic<int>> runs(200);
        std::vector<std::thread::id> threads(runs.size());
        Workers::ShareOut(runs.size(), helpers, [&](std::size_t i) {
            // Long enough that the workers get a share.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            threads[i] = std::this_thread::get_id();
            ++runs[i];
        });
        for (const std::atomic<int>& count : runs) ASSERT_EQ(count, 1) << helpers << " helpers";
        const std::set<std::thread::id> used(threads.begin(), threads.end());
        // Without helpers the tasks share one thread; with them, more than one must have taken
        // part.
        EXPECT_EQ(used.size() == 1, helpers == 0) << helpers << " helpers";
    }
    Workers::ShareOut(0, 3, [](std::size_t) { FAIL(); });
}

TEST(Workers, ShareOutThrowsOnlyOnceAllHaveRun) {
    std::atomic<int> runs = 0;
    const auto task = [&](std::size_t i) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        ++runs;
        // Tasks 3, 13, 23 and 33 throw. One exception reaches the caller, and the count of 40
        // shows that none kept the rest from running.
        if (i % 10 == 3) throw std::runtime_error("piece " + std::to_string(i));
    };
    EXPECT_THROW(Workers::ShareOut(40, 3, task), std::runtime_error);
    EXPECT_EQ(runs, 40);
}
