// The folder a start from the applications menu works in: created and seeded once, then left as
// the user keeps it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/desktop_folder.h"

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a missing ts.dat compares unequal to
// any content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class DesktopFolderTest : public testing::Test {
protected:
    // folder_ lies two levels below the temporary root and is not created here, so each test
    // decides whether the folder already exists.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        example_ = root_.filePath(QStringLiteral("example.dat"));
        WriteAll(example_, kExample);
        folder_ = root_.filePath(QStringLiteral("Documents/Thermocline"));
    }

    // EnterDesktopFolder changes the process's working folder; restoring it keeps later tests from
    // running inside a deleted temporary folder.
    void TearDown() override { QDir::setCurrent(startFolder_); }

    const QByteArray kExample = "0 100 1000\r\n";
    // Captured when the fixture is constructed, before any test changes the working folder.
    const QString startFolder_ = QDir::currentPath();
    QTemporaryDir root_;
    QString example_;
    QString folder_;
};

}  // namespace

TEST_F(DesktopFolderTest, FirstStartCreatesTheFolderWithTheExample)
{
    ASSERT_TRUE(EnterDesktopFolder(folder_, example_));
    // Compared by canonical path, so a symbolic link in the temporary path does not make the two
    // differ.
    EXPECT_EQ(QDir::currentPath(), QDir(folder_).canonicalPath());
    EXPECT_EQ(ReadAll(QStringLiteral("ts.dat")), kExample);
}

TEST_F(DesktopFolderTest, LaterStartsKeepTheUsersFiles)
{
    // Creating the folder beforehand makes this count as a later start.
    ASSERT_TRUE(QDir().mkpath(folder_));
    ASSERT_TRUE(EnterDesktopFolder(folder_, example_));
    EXPECT_FALSE(QFile::exists(QStringLiteral("ts.dat"))) << "an existing folder is not seeded";

    WriteAll(QStringLiteral("ts.dat"), "0 20 100\r\n");
    ASSERT_TRUE(EnterDesktopFolder(folder_, example_));
    EXPECT_EQ(ReadAll(QStringLiteral("ts.dat")), "0 20 100\r\n");
}

TEST_F(DesktopFolderTest, MissingExampleStillGivesTheFolder)
{
    ASSERT_TRUE(EnterDesktopFolder(folder_, root_.filePath(QStringLiteral("absent.dat"))));
    EXPECT_EQ(QDir::currentPath(), QDir(folder_).canonicalPath());
    EXPECT_FALSE(QFile::exists(QStringLiteral("ts.dat")));
}

TEST_F(DesktopFolderTest, FolderThatCannotBeMadeLeavesTheCurrentFolder)
{
    // A plain file named Documents makes the nested folder impossible to create.
    WriteAll(root_.filePath(QStringLiteral("Documents")), "a file where the folder would go");
    EXPECT_FALSE(EnterDesktopFolder(folder_, example_));
    EXPECT_EQ(QDir::currentPath(), startFolder_);
}
