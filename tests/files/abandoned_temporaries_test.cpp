// Temporaries that a killed writer left beside a file go the next time that file is written; a
// temporary another writer is still working on, and every other name, stay.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/atomic_text_file.h"
#include "temp_folder.h"

namespace {

using Names = std::vector<std::string>;

// The number of a process that has just ended.
pid_t EndedProcess()
{
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string Temporary(const std::string& name, pid_t pid, int serial)
{
    return "." + name + "." + std::to_string(pid) + "." + std::to_string(serial);
}

TEST(AbandonedTemporaries, GoWhenTheirFileIsWrittenNext)
{
    TempFolder folder;
    const pid_t ended = EndedProcess();
    const pid_t alive = ::getppid();
    const Names endedWriters = {Temporary("ts.out", ended, 0), Temporary("ts.out", ended, 17)};
    const Names stillWriting = {Temporary("ts.out", alive, 3), Temporary("ts.out", ::getpid(), 99)};
    const std::string oldButAlive = Temporary("ts.out", alive, 4);
    const Names otherNames = {
        Temporary("ondo.out", ended, 0),  // another file's: goes when that one is written
        ".ts.out." + std::to_string(ended),  // no serial
        ".ts.out.x" + std::to_string(ended) + ".0", ".ts.out." + std::to_string(ended) + ".0.bak",
        "ts.out." + std::to_string(ended) + ".0"};
    for (const Names* group : {&endedWriters, &stillWriting, &otherNames})
        for (const std::string& name : *group) folder.Write(name, "left over");
    folder.Write(oldButAlive, "left over");
    // Written eleven minutes ago: longer than any write takes, whoever has that number now.
    std::filesystem::last_write_time(folder.Path() / oldButAlive,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11));
    std::filesystem::create_directory(folder.Path() / Temporary("ts.out", ended, 5));  // not a file

    MemoLines figures;
    EXPECT_TRUE(ReplaceTextFile(folder.Path() / "ts.out", "new\r\n", figures.Sink()));

    Names expected{"ts.out", Temporary("ts.out", ended, 5)};
    for (const Names* group : {&stillWriting, &otherNames}) expected.insert(expected.end(), group->begin(), group->end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_EQ(folder.Read("ts.out"), "new\r\n");
}

}  // namespace
