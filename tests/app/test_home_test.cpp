// The window tests run in a home of their own (tests/app/qt_test_main.cpp): the settings a window
// keeps and the documents folder the menu start seeds lie outside the user's own home.
#include <pwd.h>
#include <unistd.h>

#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

TEST(TestHome, SettingsAndDocumentsAreNotTheUsers)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString userHome = QString::fromLocal8Bit(user->pw_dir) + QLatin1Char('/');
    const QString settings = QSettings(QStringLiteral("Thermocline"), QStringLiteral("thermocline")).fileName();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_FALSE(settings.startsWith(userHome)) << settings.toStdString();
    EXPECT_FALSE(documents.startsWith(userHome)) << documents.toStdString();
}
