/*
 * Exercises ReplaceTextFile in a fresh scratch folder. Each case sets up a target: a plain file, a
 * folder, a FIFO, a path in a missing folder or a read-only file. It then calls ReplaceTextFile
 * with a MemoLines sink and checks four things: the returned flag, the lines the sink received,
 * the target's content or permission bits, and the folder's listing. A successful replace leaves
 * only the target's name in the folder and reports nothing. Each failure shown reports the single
 * line "File not found" and leaves the target and everything beside it as it was.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_text_file.h"
#include "temp_folder.h"

namespace {

using Names = std::vector<std::string>;

// Masks st_mode with 07777 so the file-type bits drop out and only the permission, setuid, setgid
// and sticky bits are compared with a chmod mode; a failed stat records a test failure and yields
// 0.
mode_t PermissionBits(const std::filesystem::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// Each test gets its own folder and an empty memo, so figures.lines holds only what that test's
// calls reported.
class ReplaceTextFileTest : public testing::Test {
protected:
    TempFolder folder;
    MemoLines figures;
};

TEST_F(ReplaceTextFileTest, ReplacesTheWholeContentAndLeavesNoTemporary)
{
    // The old content is far longer than the new, so a write over the old bytes without truncation
    // would leave its tail behind and fail the Read check.
    folder.Write("ts.out", "an old, much longer content that must not survive in part\r\n");
    EXPECT_TRUE(ReplaceTextFile(folder.Path() / "ts.out", "new\r\n", figures.Sink()));
    EXPECT_EQ(folder.Read("ts.out"), "new\r\n");
    // Only the target's name may remain: the temporary written beside it must be gone after the
    // rename.
    EXPECT_EQ(folder.Names(), Names{"ts.out"});
    EXPECT_TRUE(figures.lines.empty());
}

TEST_F(ReplaceTextFileTest, KeepsThePermissionBitsOfTheOldFile)
{
    folder.Write("ts.dat", "old");
    std::filesystem::path target = folder.Path() / "ts.dat";
    // The modes run one after another on the same file, so each replace must carry the mode just
    // set, not one left over from the previous round.
    for (mode_t mode : {0640, 0604, 0600}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_TRUE(ReplaceTextFile(target, "new", figures.Sink()));
        EXPECT_EQ(PermissionBits(target), mode);
    }
}

TEST_F(ReplaceTextFileTest, NewFileFollowsTheUmask)
{
    // The old mask is restored before any check runs, so a failing expectation cannot leave 027 in
    // force for later tests; 0640 is what remains once the mask clears group write and all bits
    // for others.
    mode_t saved = ::umask(027);
    bool written = ReplaceTextFile(folder.Path() / "ondo.out", "x", figures.Sink());
    ::umask(saved);
    EXPECT_TRUE(written);
    EXPECT_EQ(PermissionBits(folder.Path() / "ondo.out"), mode_t{0640});
}

TEST_F(ReplaceTextFileTest, TargetThatIsAFolderStaysAsItWas)
{
    std::filesystem::create_directory(folder.Path() / "ts.dat");
    // The folder holds a file of its own, so replacing the folder by a plain file would show up as
    // a lost "keep".
    folder.Write("ts.dat/keep", "kept");
    EXPECT_FALSE(ReplaceTextFile(folder.Path() / "ts.dat", "new", figures.Sink()));
    EXPECT_EQ(figures.lines, Names{"File not found"});
    EXPECT_EQ(folder.Names(), Names{"ts.dat"});
    EXPECT_EQ(folder.Read("ts.dat/keep"), "kept");
}

// A save aimed at a device or a pipe (a user's /dev/null) must not put a plain file in its place.
TEST_F(ReplaceTextFileTest, TargetThatIsAPipeStaysAPipe)
{
    ASSERT_EQ(::mkfifo((folder.Path() / "results.csv").c_str(), 0600), 0);
    EXPECT_FALSE(ReplaceTextFile(folder.Path() / "results.csv", "new", figures.Sink()));
    EXPECT_EQ(figures.lines, Names{"File not found"});
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / "results.csv"));
    EXPECT_EQ(folder.Names(), Names{"results.csv"});
}

TEST_F(ReplaceTextFileTest, MissingFolderFails)
{
    EXPECT_FALSE(ReplaceTextFile(folder.Path() / "absent" / "ts.dat", "new", figures.Sink()));
    EXPECT_EQ(figures.lines, Names{"File not found"});
    EXPECT_EQ(folder.Names(), Names{});
}

TEST_F(ReplaceTextFileTest, ReadOnlyFileStaysAsItWas)
{
    folder.Write("ts.out", "old");
    std::filesystem::path target = folder.Path() / "ts.out";
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    // Write permission is probed after chmod rather than assumed, because the failure checked
    // below can only happen for a user the mode actually binds.
    if (::access(target.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user may write a read-only file (root), so it cannot fail here";
    EXPECT_FALSE(ReplaceTextFile(target, "new", figures.Sink()));
    EXPECT_EQ(figures.lines, Names{"File not found"});
    EXPECT_EQ(folder.Read("ts.out"), "old");
    EXPECT_EQ(folder.Names(), Names{"ts.out"});
}

}  // namespace
