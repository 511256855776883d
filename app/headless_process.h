// What the program's modes without a window share: standard error kept for their own lines, a
// QApplication only for drawing plots into files, and SIGINT turned into a stop request.
#pragma once

#include <memory>
#include <stop_token>
#include <thread>

class QApplication;

// Standard error carries the mode's own lines only: Qt's notices (a missing runtime folder and the
// like) are dropped, its critical messages kept. Call before a QApplication is built.
void KeepStandardErrorForReports();

// A QApplication on the offscreen platform, for plots drawn into PNG or SVG files.
std::unique_ptr<QApplication> OffscreenApplication();

// While it lives, a SIGINT asks `stop` to stop; the work sees it through its stop token.
class TInterruptWatch {
public:
    explicit TInterruptWatch(std::stop_source& stop);
    // The work is over: a SIGINT from now on stops nothing more.
    void Stop() { watch_.request_stop(); }

private:
    std::jthread watch_;
};
