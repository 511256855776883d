// Jobs on several threads, results in job order, memory bounded, stopping cleanly.
#include "study/ordered_workers.h"

#include <atomic>
#include <chrono>
#include <random>

#include <gtest/gtest.h>

namespace {

// A job that takes a job-dependent, uneven time, so later jobs often finish first.
int UnevenJob(std::int64_t index)
{
    // Delay of (index × 7919 mod 13) × 100 µs: job 1 waits 200 µs, job 2 400 µs; the result, the
    // index squared, ties each result to its job.
    std::this_thread::sleep_for(std::chrono::microseconds((index * 7919) % 13 * 100));
    return static_cast<int>(index * index);
}

}  // namespace

TEST(OrderedWorkers, HandsResultsOverInJobOrder)
{
    std::vector<std::int64_t> order;
    // 200 jobs on 4 threads, at most 8 ahead of the hand-over, no stop token; the hand-over must
    // see each index in order, and Run returns the count handed over.
    const std::int64_t handed = TOrderedWorkers<int>::Run(
        200, 4, 8, {}, UnevenJob, [&order](std::int64_t index, int&& result) {
            EXPECT_EQ(result, index * index);
            order.push_back(index);
        });
    EXPECT_EQ(handed, 200);
    ASSERT_EQ(order.size(), 200u);
    for (std::int64_t i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
}

// A slow first job holds the hand-over back: the others may run only `ahead` jobs beyond it.
TEST(OrderedWorkers, RunsNoFurtherAheadThanAllowed)
{
    // Highest job index started so far, raised by the other jobs while job 0 sleeps.
    std::atomic<std::int64_t> highestStarted = 0;
    std::atomic<bool> firstDone = false;
    std::int64_t startedWhileFirstRan = 0;
    TOrderedWorkers<int>::Run(
        100, 3, 5, {},
        [&](std::int64_t index) {
            if (index == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // Read after 100 ms of sleep: how far the others got while job 0 still held the
                // hand-over.
                startedWhileFirstRan = highestStarted.load();
                firstDone = true;
            } else {
                std::int64_t seen = highestStarted.load();
                // compare_exchange_weak reloads seen when it fails, so the loop ends once the
                // stored value is at least this index.
                while (index > seen && !highestStarted.compare_exchange_weak(seen, index)) {
                }
            }
            return 0;
        },
        [](std::int64_t, int&&) {});
    EXPECT_TRUE(firstDone);
    EXPECT_LE(startedWhileFirstRan, 4) << "jobs 1 to 4 at most, five ahead of the hand-over";
}

TEST(OrderedWorkers, StopHandsOverTheUnbrokenStartAndNoMore)
{
    std::stop_source stop;
    std::vector<std::int64_t> order;
    const std::int64_t handed = TOrderedWorkers<int>::Run(
        1000, 2, 4, stop.get_token(),
        [&stop](std::int64_t index) {
            // Job 30 asks for a stop; jobs already under way may still finish, so 30 to 39 are
            // handed over, an unbroken run from 0.
            if (index == 30) stop.request_stop();
            return UnevenJob(index);
        },
        [&order](std::int64_t index, int&&) { order.push_back(index); });
    EXPECT_GE(handed, 30);
    EXPECT_LT(handed, 40);
    ASSERT_EQ(static_cast<std::int64_t>(order.size()), handed);
    for (std::int64_t i = 0; i < handed; ++i) EXPECT_EQ(order[i], i);
}

TEST(OrderedWorkers, JobThatThrowsEndsTheRun)
{
    // The exception from job 17 comes out of Run itself.
    EXPECT_THROW(TOrderedWorkers<int>::Run(
                     100, 2, 4, {},
                     [](std::int64_t index) -> int {
                         if (index == 17) throw std::runtime_error("job 17");
                         return 0;
                     },
                     [](std::int64_t, int&&) {}),
                 std::runtime_error);
}
