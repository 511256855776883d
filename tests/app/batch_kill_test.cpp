// Batch runs of the built program killed (SIGKILL) at random moments, a few hundred times (a few
// dozen under the sanitizers): after each kill, ts.dat, ts.out and ondo.out are each either the old
// complete file or the new complete file, never cut short or empty; the temporaries the killed
// runs left go with the next full run.
// A run spends a millisecond or two of its tenth of a second writing: most kills are aimed there.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// Counted, not timed: a slow (sanitizer) build takes longer for them, and makes every one of them.
// The kill after each system call in turn is tests/files/write_faults_test.cpp's DeathAfterEachCall.
// The kills are dealt out to kShards cases, each in its own folder with its own random sequence,
// so that CTest runs them side by side (tests/app/CMakeLists.txt registers one test per shard).
constexpr int kKills = THERMOCLINE_KILLS;
constexpr int kShards = THERMOCLINE_KILL_SHARDS;
static_assert(kKills % kShards == 0, "every shard makes as many kills");

// The pipe example with 1000 tank divisions and few steps: ondo.out is at its longest (1001
// lines), so a good share of a run is spent writing. On one line, which the run rewrites as four.
const std::string kOldTsDat = "0 1000 100 10 40 20 3.6 9 2 0.05 0 0.0004\n";
const std::string kOldTsOut = " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 of an earlier run\r\n";
const std::string kOldOndoOut = "profiles of an earlier run\r\n";
const char* const kFiles[] = {"ts.dat", "ts.out", "ondo.out"};

class BatchKillTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "thermocline-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void WriteOldFiles() const
    {
        Write("ts.dat", kOldTsDat);
        Write("ts.out", kOldTsOut);
        Write("ondo.out", kOldOndoOut);
    }

    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            std::string name = entry.path().filename().string();
            if (name.front() == '.') names.push_back(name);
        }
        return names;
    }

    // `thermocline --batch` in the folder, output thrown away.
    pid_t Start() const
    {
        pid_t child = ::fork();
        if (child == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            if (::chdir(folder_.c_str()) != 0) ::_exit(127);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(THERMOCLINE_PROGRAM, THERMOCLINE_PROGRAM, "--batch", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }

    // Runs to the end; the exit status.
    int RunToTheEnd() const
    {
        int status = 0;
        ::waitpid(Start(), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder_;
};

TEST_P(BatchKillTest, EveryFileIsOldOrNewAfterAKill)
{
    // The new files, from a run that was left to finish, and how long such a run takes.
    WriteOldFiles();
    const Clock::time_point started = Clock::now();
    ASSERT_EQ(RunToTheEnd(), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    std::vector<std::string> newFiles;
    for (const char* name : kFiles) newFiles.push_back(Read(name));
    ASSERT_NE(newFiles[0], kOldTsDat);
    ASSERT_FALSE(newFiles[2].empty());

    const int shard = GetParam();
    std::mt19937 random(20261212 + shard);
    std::uniform_real_distribution<double> share(0, 1);
    // Two kills in three aim at the moment the files are written, learnt as the kills go: later
    // after a kill that left every file old, earlier after one that left every file new. The
    // third kill falls anywhere in the run.
    double aim = 0.9;
    int kills = 0;
    int between = 0;  // kills after which some files were new and some old: inside the writing
    for (; kills < kKills / kShards; ++kills) {
        WriteOldFiles();
        const bool aimed = kills % 3 != 0;
        const double at = aimed ? aim * (0.97 + 0.06 * share(random)) : 1.1 * share(random);
        const pid_t child = Start();
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(at * runTime.count())));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        int renewed = 0;
        for (std::size_t i = 0; i < std::size(kFiles); ++i) {
            const std::string now = Read(kFiles[i]);
            const std::string old = i == 0 ? kOldTsDat : i == 1 ? kOldTsOut : kOldOndoOut;
            if (now == newFiles[i]) ++renewed;
            else ASSERT_EQ(now, old) << kFiles[i] << " after kill " << kills << " is neither old nor new";
        }
        between += renewed > 0 && renewed < 3;
        if (aimed && renewed == 0) aim *= 1.02;
        if (aimed && renewed == 3) aim *= 0.98;
    }
    RecordProperty("kills", kills);
    RecordProperty("killsWhileWriting", between);
    std::cout << "shard " << shard << ": " << kills << " kills, " << between << " of them between the first and the last file" << std::endl;

    // The next full run writes everything and takes away what the killed ones left behind.
    WriteOldFiles();
    ASSERT_EQ(RunToTheEnd(), 0);
    for (std::size_t i = 0; i < std::size(kFiles); ++i) EXPECT_EQ(Read(kFiles[i]), newFiles[i]) << kFiles[i];
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shard, BatchKillTest, testing::Range(0, kShards));

}  // namespace
