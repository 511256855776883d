// Runs numbered jobs on several threads and hands their results over in number order, whatever
// order they finish in. A job is only started while fewer than `ahead` results wait for an
// earlier one, so memory stays bounded however uneven the jobs are. A stop request lets the
// running jobs finish, starts no new one, and hands over the results up to the first job that
// was never run.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

template <typename Result>
class TOrderedWorkers {
public:
    using Job = std::function<Result(std::int64_t index)>;
    using Sink = std::function<void(std::int64_t index, Result&& result)>;

    // Jobs 0 to count - 1. `sink` runs on the calling thread. Returns how many results were
    // handed over (count, unless stopped). A job or a sink that throws ends the run with that
    // exception, once the running jobs have ended.
    static std::int64_t Run(std::int64_t count, int workers, std::int64_t ahead, std::stop_token stop,
                            const Job& job, const Sink& sink)
    {
        TOrderedWorkers state(count, std::max(ahead, std::int64_t{1}), stop);
        std::vector<std::jthread> threads;
        for (int w = 0; w < std::max(workers, 1); ++w) threads.emplace_back([&state, &job] { state.work(job); });
        const std::int64_t handed = state.handOver(sink);
        threads.clear();  // joins
        if (state.failure_) std::rethrow_exception(state.failure_);
        return handed;
    }

private:
    TOrderedWorkers(std::int64_t count, std::int64_t ahead, std::stop_token stop)
        : count_(count), ahead_(ahead), stop_(std::move(stop))
    {
    }

    // No job starts any more: all started, stopped, or failed. Called with the lock held.
    bool closed() const { return next_ >= count_ || stop_.stop_requested() || failure_ != nullptr; }

    void work(const Job& job)
    {
        while (true) {
            std::int64_t index = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, stop_, [&] { return next_ - handed_ < ahead_ || closed(); });
                if (closed()) return;
                index = next_++;
                ++running_;
            }
            std::optional<Result> result;
            std::exception_ptr thrown;
            try {
                result.emplace(job(index));
            } catch (...) {
                thrown = std::current_exception();
            }
            std::lock_guard lock(mutex_);
            --running_;
            if (thrown && !failure_) failure_ = thrown;
            if (result) done_.emplace(index, std::move(*result));
            changed_.notify_all();
        }
    }

    std::int64_t handOver(const Sink& sink)
    {
        std::unique_lock lock(mutex_);
        while (handed_ < count_) {
            // The next result, or the certainty that it will never come.
            const auto nextOrNever = [&] {
                return done_.count(handed_) > 0 || failure_ != nullptr || (closed() && running_ == 0);
            };
            changed_.wait(lock, stop_, nextOrNever);
            if (!nextOrNever()) changed_.wait(lock, nextOrNever);  // stopped: the running jobs end
            if (failure_) break;
            const auto found = done_.find(handed_);
            if (found == done_.end()) break;
            Result result = std::move(found->second);
            done_.erase(found);
            const std::int64_t index = handed_++;
            changed_.notify_all();
            lock.unlock();
            try {
                sink(index, std::move(result));
            } catch (...) {
                lock.lock();
                failure_ = std::current_exception();
                break;
            }
            lock.lock();
        }
        // Whatever ended the hand-over ends the workers too: no job is started after it.
        count_ = std::min(count_, next_);
        changed_.notify_all();
        return handed_;
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::int64_t count_;
    std::int64_t ahead_;
    std::stop_token stop_;
    std::int64_t next_ = 0;    // next job to start
    std::int64_t handed_ = 0;  // next result to hand over
    int running_ = 0;
    std::map<std::int64_t, Result> done_;
    std::exception_ptr failure_;
};
