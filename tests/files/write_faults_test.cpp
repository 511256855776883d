// The run command's file phase (WriteResults, then SaveParameters) with each system call of the
// file writer failing in turn: every file is its old self byte for byte, or its complete new self
// where the rename already happened; no temporary stays behind; "File not found" is reported once;
// and the next run writes everything as if nothing had happened. Then the process dies after each
// system call in turn: whatever call it was, every file is old or new and whole.
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "failing_system_calls.h"
#include "files/parameter_file.h"
#include "files/result_files.h"
#include "temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// In the order the run command writes them.
const char* const kFiles[] = {"ts.out", "ondo.out", "ts.dat"};

struct TOldFiles {
    std::string tsOut = " old figures, a longer line than the new one will be, so a cut shows\r\n";
    std::string ondoOut = "old profiles\r\nsecond line\r\n";
    std::string tsDat = "1 2 3 4 5 6 7 8 9 10 11 12";
};

void WriteOld(const TempFolder& folder)
{
    TOldFiles old;
    folder.Write("ts.out", old.tsOut);
    folder.Write("ondo.out", old.ondoOut);
    folder.Write("ts.dat", old.tsDat);
}

std::string Old(const std::string& name)
{
    TOldFiles old;
    return name == "ts.out" ? old.tsOut : name == "ondo.out" ? old.ondoOut : old.tsDat;
}

class WriteFaults : public testing::Test {
protected:
    WriteFaults()
    {
        params.TankDivisions = 4;
        params.TimeDivisions = 50;
        params.InletTemp = 40;
        params.Diffusivity = 0.0004f;
        results.Ar_in = 0.014094067f;
        results.Qs = 0.93f;
        for (int entry = 0; entry <= params.TankDivisions; ++entry) {
            for (auto& snapshot : results.Snapshots) snapshot[entry] = 0.125f * entry;
            results.LimitProfile[entry] = 1 - 0.25f * entry;
        }
        // What a run without faults leaves: the new content of every file.
        MemoLines figures;
        RunFilePhase(reference, figures);
        EXPECT_TRUE(figures.lines.empty());
    }

    ~WriteFaults() override { DisarmWriteFault(); }

    // Button1Click's steps 3 and 4.
    void RunFilePhase(const TempFolder& where, MemoLines& figures) const
    {
        WriteResults(params, results, figures.Sink(), where.Path());
        SaveParameters(params, figures.Sink(), where.Path());
    }

    TTankParameters params;
    TTankResults results;
    TempFolder reference;
};

struct TFaultCase {
    const char* name;
    TWriteFault fault;
    bool renamed;  // the fault comes after the rename: the new file stands
};

void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.name; }

class EachCallFails : public WriteFaults, public testing::WithParamInterface<TFaultCase> {};

TEST_P(EachCallFails, OldOrNewFilesNoTemporaryReportedAndTheProgramGoesOn)
{
    const TFaultCase& c = GetParam();
    for (int struck = 0; struck < 3; ++struck) {
        SCOPED_TRACE(std::string("while writing ") + kFiles[struck]);
        TempFolder folder;
        WriteOld(folder);
        MemoLines figures;
        ArmWriteFault(c.fault, struck + 1);
        RunFilePhase(folder, figures);
        DisarmWriteFault();

        EXPECT_EQ(figures.lines, Lines{"File not found"});
        for (int file = 0; file < 3; ++file) {
            const std::string name = kFiles[file];
            // A ts.out reported as not written leaves ondo.out alone; every other file is written.
            const bool keepsOld = (file == struck && !c.renamed) || (struck == 0 && file == 1);
            EXPECT_EQ(folder.Read(name), keepsOld ? Old(name) : reference.Read(name)) << name;
        }
        EXPECT_EQ(folder.Names(), (Lines{"ondo.out", "ts.dat", "ts.out"})) << "no temporary";

        // The next run command finds nothing in its way.
        MemoLines next;
        RunFilePhase(folder, next);
        EXPECT_TRUE(next.lines.empty());
        for (const char* name : kFiles) EXPECT_EQ(folder.Read(name), reference.Read(name)) << name;
        EXPECT_EQ(folder.Names(), (Lines{"ondo.out", "ts.dat", "ts.out"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SystemCalls, EachCallFails,
    testing::Values(TFaultCase{"Open", TWriteFault::Open, false},
                    TFaultCase{"Write", TWriteFault::Write, false},
                    TFaultCase{"ShortWriteThenDiskFull", TWriteFault::ShortWriteThenFull, false},
                    TFaultCase{"Fsync", TWriteFault::Fsync, false},
                    TFaultCase{"Close", TWriteFault::Close, false},
                    TFaultCase{"Rename", TWriteFault::Rename, false},
                    TFaultCase{"FolderSync", TWriteFault::FolderSync, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(WriteFaults, ShortWritesAloneStillWriteEverything)
{
    TempFolder folder;
    WriteOld(folder);
    MemoLines figures;
    ArmWriteFault(TWriteFault::ShortWrites);
    RunFilePhase(folder, figures);
    DisarmWriteFault();
    EXPECT_TRUE(figures.lines.empty());
    for (const char* name : kFiles) EXPECT_EQ(folder.Read(name), reference.Read(name)) << name;
    EXPECT_EQ(folder.Names(), (Lines{"ondo.out", "ts.dat", "ts.out"}));
}

// The file phase in a child process that dies right after system call k of the writer, for every
// k from the first call to the last: the deterministic counterpart of killing batch runs at random.
struct TDeathCase {
    const char* name;
    bool shortWrites;  // writes of at most 7 bytes: a death between any two of them
};

void PrintTo(const TDeathCase& c, std::ostream* os) { *os << c.name; }

class DeathAfterEachCall : public WriteFaults, public testing::WithParamInterface<TDeathCase> {
protected:
    // Exit status of a file phase in a child process, armed as the case says.
    int FilePhaseInAChild(const TempFolder& folder, int dieAfterCall) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            if (GetParam().shortWrites) ArmWriteFault(TWriteFault::ShortWrites);
            ArmDeathAfterCall(dieAfterCall);
            MemoLines figures;
            RunFilePhase(folder, figures);
            ::_exit(figures.lines.empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_P(DeathAfterEachCall, EveryFileIsOldOrNewWhole)
{
    int calls = 0;
    {
        TempFolder folder;
        WriteOld(folder);
        ASSERT_EQ(FilePhaseInAChild(folder, 0), 0);
        for (const char* name : kFiles) ASSERT_EQ(folder.Read(name), reference.Read(name)) << name;
        if (GetParam().shortWrites) ArmWriteFault(TWriteFault::ShortWrites);
        TakeWriterCallCount();
        MemoLines figures;
        RunFilePhase(folder, figures);
        calls = TakeWriterCallCount();
        DisarmWriteFault();
    }
    // Per file at least the open, a write, the fsync, the close, the rename and the folder's sync.
    ASSERT_GE(calls, 3 * 6);

    int renewedBefore = 0;
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("died after call " + std::to_string(k) + " of " + std::to_string(calls));
        TempFolder folder;
        WriteOld(folder);
        ASSERT_EQ(FilePhaseInAChild(folder, k), kDiedInTheWritePath);

        int renewed = 0;
        for (const char* name : kFiles) {
            const std::string now = folder.Read(name);
            if (now == reference.Read(name)) {
                ++renewed;
            } else {
                EXPECT_EQ(now, Old(name)) << name << " is neither old nor new";
            }
        }
        // The files are renamed in the order they are written, and a rename is never undone.
        EXPECT_GE(renewed, renewedBefore);
        renewedBefore = renewed;
        if (k == calls) {
            EXPECT_EQ(renewed, 3) << "the last call syncs the folder after the last rename";
        }

        // The next run command takes away the temporary the dead one left.
        MemoLines next;
        RunFilePhase(folder, next);
        EXPECT_TRUE(next.lines.empty());
        for (const char* name : kFiles) EXPECT_EQ(folder.Read(name), reference.Read(name)) << name;
        EXPECT_EQ(folder.Names(), (Lines{"ondo.out", "ts.dat", "ts.out"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, DeathAfterEachCall,
                         testing::Values(TDeathCase{"Whole", false}, TDeathCase{"SevenBytesAtATime", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
