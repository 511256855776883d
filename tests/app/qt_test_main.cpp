// The window tests run without a display, on Qt's offscreen platform, so the pixels they read do
// not depend on the machine's screen.
#include <QApplication>

#include <gtest/gtest.h>

#include "wording/ui_language.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallUiTranslations(application);
    return RUN_ALL_TESTS();
}
