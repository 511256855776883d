#include "app/headless_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QString>
#include <QtGlobal>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void NoteInterrupt(int) { interrupted = 1; }

void QtCriticalOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << std::endl;
}

// How often the watch looks at the mark the signal handler left.
constexpr auto kInterruptPoll = std::chrono::milliseconds(50);

}  // namespace

void KeepStandardErrorForReports() { qInstallMessageHandler(QtCriticalOnly); }

std::unique_ptr<QApplication> OffscreenApplication()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    KeepStandardErrorForReports();
    static int argc = 1;
    static char name[] = "thermocline";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// A signal handler can only leave a mark; the watch turns it into the stop request.
TInterruptWatch::TInterruptWatch(std::stop_source& stop)
{
    interrupted = 0;
    std::signal(SIGINT, NoteInterrupt);
    watch_ = std::jthread([&stop](std::stop_token done) {
        while (!done.stop_requested() && !stop.stop_requested()) {
            if (interrupted) stop.request_stop();
            std::this_thread::sleep_for(kInterruptPoll);
        }
    });
}
