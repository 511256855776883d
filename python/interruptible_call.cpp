/*
 * Runs long work without the GIL while letting Python's signal handlers stop it. CallInterruptibly
 * runs the work on a worker thread, and the calling thread wakes every kSignalPollInterval to
 * check for signals. TSteppedSignalWatch serves work that steps on the calling thread: it releases
 * the GIL for its lifetime and polls only when asked between steps. In both, a handler's exception
 * is held until the GIL is back and then raised, and it takes precedence over anything the work
 * threw.
 */
#include "python/interruptible_call.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace py = pybind11;

// done, thrown and interrupted are shared between this thread and the worker; done is only written
// under mutex, and thrown is written before done is set, so it is complete once the wait below
// sees done.
void CallInterruptibly(const std::function<void(std::stop_token)>& work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr thrown;
    std::stop_source stop;
    bool interrupted = false;
    {
        // The release ends at the closing brace, after the jthread has been joined by its
        // destructor, so the GIL is back before any exception is raised below.
        py::gil_scoped_release released;
        std::jthread worker([&] {
            try {
                work(stop.get_token());
            } catch (...) {
                thrown = std::current_exception();
            }
            std::lock_guard lock(mutex);
            done = true;
            finished.notify_all();
        });
        std::unique_lock lock(mutex);
        // wait_for returns false on each timeout while the worker runs; each timeout is one chance
        // to poll the signal handlers.
        while (!finished.wait_for(lock, kSignalPollInterval, [&] { return done; })) {
            // Once interrupted, polling stops and the loop only waits for the worker to see the
            // stop request and finish.
            if (interrupted) continue;
            // The mutex is dropped before taking the GIL so the worker can set done meanwhile
            // without waiting on this thread.
            lock.unlock();
            {
                py::gil_scoped_acquire held;
                // The handler's exception stays set on this thread until it is raised below.
                interrupted = PyErr_CheckSignals() != 0;
            }
            if (interrupted) stop.request_stop();
            lock.lock();
        }
    }
    // A handler's exception wins: whatever the stopped work threw is dropped.
    if (interrupted) throw py::error_already_set();
    if (thrown) std::rethrow_exception(thrown);
}

// The GIL is released as soon as the watch exists, and the first poll is due one interval later.
TSteppedSignalWatch::TSteppedSignalWatch() : lastPoll_(std::chrono::steady_clock::now()) { released_.emplace(); }

TSteppedSignalWatch::~TSteppedSignalWatch()
{
    released_.reset();
    if (type_ != nullptr) PyErr_Restore(type_, value_, traceback_);  // never raised: give it back to Python
}

// Without the GIL held, returns false for any call within kSignalPollInterval of the last poll, so
// frequent calls between steps cost only a clock read.
bool TSteppedSignalWatch::Stopped()
{
    if (interrupted_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPoll_ < kSignalPollInterval) return false;
    lastPoll_ = now;
    py::gil_scoped_acquire held;
    if (PyErr_CheckSignals() != 0) {
        interrupted_ = true;
        // The error is taken out of the thread's error indicator and kept here until
        // RaiseIfInterrupted or the destructor puts it back.
        PyErr_Fetch(&type_, &value_, &traceback_);
    }
    return interrupted_;
}

void TSteppedSignalWatch::RaiseIfInterrupted()
{
    // The GIL must be held again before the saved error is restored and raised as
    // error_already_set.
    released_.reset();
    if (type_ == nullptr) return;
    PyErr_Restore(type_, value_, traceback_);
    // Clearing the pointers stops the destructor from restoring the same error a second time.
    type_ = value_ = traceback_ = nullptr;
    throw py::error_already_set();
}
