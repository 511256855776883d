// The window tests run without a display, on Qt's offscreen platform, so the pixels they read do
// not depend on the machine's screen; and in a home of their own, so that no test reads or writes
// the user's settings (the recent cases, the language) or documents, and no user's settings leak
// into a test.
#include <cstdlib>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "wording/ui_language.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallUiTranslations(application);
    return RUN_ALL_TESTS();
}
