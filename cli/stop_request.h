// SIGINT and SIGTERM turned into a request to stop, for every command that runs without a window.
// A signal handler can only leave a mark: batch mode looks at it after every step, and the sweep's
// and the fit's workers see it through a stop token that a watch thread sets.
#pragma once

#include <stop_token>
#include <thread>

class TStopRequest {
public:
    // Catches SIGINT and SIGTERM from now on; one request at a time in a process.
    TStopRequest();
    ~TStopRequest() { EndWatch(); }
    TStopRequest(const TStopRequest&) = delete;
    TStopRequest& operator=(const TStopRequest&) = delete;

    // The signal that asked to stop, 0 while none did.
    int Signal() const;

    // Asked to stop once a signal arrives.
    std::stop_token Token() const { return source_.get_token(); }

    // The work is over: a signal from now on stops nothing more.
    void EndWatch();

private:
    std::stop_source source_;
    std::jthread watch_;
};
