// Long work without the GIL, stopped by Ctrl-C. Python runs its signal handlers only when a thread
// holding the GIL asks (PyErr_CheckSignals), so a thread that waits on the work asks every
// kSignalPollInterval; once a handler raised (KeyboardInterrupt), the work is asked to stop
// through its stop token, its end awaited, and the handler's exception raised in Python.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>

#include <pybind11/pybind11.h>

inline constexpr std::chrono::milliseconds kSignalPollInterval{50};

// Runs work(stop) on a worker thread with the GIL released, polling the signal handlers on the
// calling thread (which holds the GIL). The work must not touch Python. What it throws is
// rethrown here; a handler's exception wins over it.
void CallInterruptibly(const std::function<void(std::stop_token)>& work);

template <typename Result>
Result CallInterruptibly(const std::function<Result(std::stop_token)>& work)
{
    std::optional<Result> result;
    CallInterruptibly([&](std::stop_token stop) { result.emplace(work(std::move(stop))); });
    return std::move(*result);
}

// For work that steps on the calling thread itself and can look up between its steps: the GIL is
// released while this lives; Stopped(), called between steps, polls the signal handlers at most
// every kSignalPollInterval (taking the GIL briefly) and stays true once one raised. Throw the
// pending exception with RaiseIfInterrupted() after the work, when the GIL is back.
class TSteppedSignalWatch {
public:
    TSteppedSignalWatch();
    ~TSteppedSignalWatch();
    TSteppedSignalWatch(const TSteppedSignalWatch&) = delete;
    TSteppedSignalWatch& operator=(const TSteppedSignalWatch&) = delete;

    bool Stopped();
    // Takes the GIL back (ending the release) and raises the handler's exception, if any.
    void RaiseIfInterrupted();

private:
    std::optional<pybind11::gil_scoped_release> released_;
    std::chrono::steady_clock::time_point lastPoll_;
    bool interrupted_ = false;
    PyObject* type_ = nullptr;
    PyObject* value_ = nullptr;
    PyObject* traceback_ = nullptr;
};
