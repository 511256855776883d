/*
 * Sets Qt up for the modes without a window: a message handler that passes only critical and fatal
 * messages to stderr, and an offscreen QApplication, which is made in Japanese only when
 * translations alone are needed.
 */
#include "cli/headless_process.h"

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include "wording/ui_language.h"

namespace {

void QtCriticalOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << std::endl;
}

}  // namespace

void KeepStandardErrorForReports() { qInstallMessageHandler(QtCriticalOnly); }

std::unique_ptr<QApplication> OffscreenApplication()
{
    // The platform is set before the QApplication exists, because Qt reads it at construction;
    // argc and argv are static because QApplication keeps references to them for its whole life.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    KeepStandardErrorForReports();
    static int argc = 1;
    static char name[] = "thermocline";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

std::unique_ptr<QApplication> TranslatingApplication()
{
    if (UiLanguage() != TUiLanguage::Japanese) return nullptr;
    std::unique_ptr<QApplication> application = OffscreenApplication();
    InstallUiTranslations(*application);
    return application;
}
