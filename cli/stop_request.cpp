/*
 * Turns SIGINT and SIGTERM into a stop token: the handler only stores the signal number, and a
 * watch thread polls that mark and sets the stop source.
 */
#include "cli/stop_request.h"

#include <chrono>
#include <csignal>

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void NoteStopSignal(int signal) { stopSignal = signal; }

// How often the watch looks at the mark the signal handler left.
constexpr auto kSignalPoll = std::chrono::milliseconds(50);

}  // namespace

TStopRequest::TStopRequest()
{
    // Clears the mark an earlier request left, so Signal() reads 0 until a new signal arrives.
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    watch_ = std::jthread([this](std::stop_token done) {
        // The loop ends when EndWatch asks or once the source is stopped; a signal is seen within
        // about 50 ms.
        while (!done.stop_requested() && !source_.stop_requested()) {
            if (stopSignal != 0) source_.request_stop();
            std::this_thread::sleep_for(kSignalPoll);
        }
    });
}

int TStopRequest::Signal() const { return stopSignal; }

void TStopRequest::EndWatch()
{
    watch_.request_stop();
    if (watch_.joinable()) watch_.join();
}
