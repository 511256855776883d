// A case's run history in its folder: read back, every run is the one that was stored, bit for
// bit; a damaged file gives the runs before the damage and says where it is; the folder's last
// results are recognised only while ts.out and ondo.out still hold them.
#include "history/case_history_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "command/input_phase.h"
#include "command/run_command.h"
#include "files/parameter_file.h"
#include "files/result_files.h"
#include "platform/program_version.h"

namespace {

const std::filesystem::path kGoldenRuns = THERMOCLINE_GOLDEN_DIR;

// A run of a golden case folder's ts.dat as the window makes it, on the session's one record.
TFinishedRun GoldenCaseRun(const std::string& caseFolder, TTankParameters& params, TTankResults& results)
{
    EXPECT_TRUE(LoadParameters(params, [](const std::string&) {}, kGoldenRuns / caseFolder)) << caseFolder;
    TFormInputs typed = FormInputsShowing(InputsShowing(params));
    TRunSurroundings around;
    around.WritesFiles = false;
    const TRunReport report = RunCommand(params, results, typed, around);
    EXPECT_TRUE(report.Finished) << caseFolder << ": " << report.ErrorText;
    return report.Finished.value_or(TFinishedRun{});
}

// The pipe reference passes the limit; the slot example after it does not, and its record still
// holds the first run's limit profile, which must come back too.
std::vector<THistoryEntry> StoredSession()
{
    TTankParameters params;
    TTankResults results;
    std::vector<THistoryEntry> entries;
    entries.push_back(MakeHistoryEntry(1, "2026-12-13 09:00:00", "/cases/a", GoldenCaseRun("pipe_reference", params, results)));
    entries.push_back(MakeHistoryEntry(2, "2026-12-13 09:05:00", "/cases/a", GoldenCaseRun("slot_example", params, results)));
    entries[0].FiguresMemo = {"Ar_in: 0.014", "K    : 0.123", "", "Qs   : 0.930"};
    entries[1].FiguresMemo = {"Ar_in: 1.000"};
    entries[1].MadeBy = "0.0.9";
    return entries;
}

template <typename Record>
bool SameBits(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

class CaseHistoryFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "thermocline-history-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

}  // namespace

TEST(CaseHistoryText, EveryRunReadsBackBitForBit)
{
    const std::vector<THistoryEntry> stored = StoredSession();
    const TCaseHistory back = ParseCaseHistory(CaseHistoryText(stored), "/moved/here");
    EXPECT_EQ(back.Problem, "");
    ASSERT_EQ(back.Entries.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        const THistoryEntry& was = stored[i];
        const THistoryEntry& is = back.Entries[i];
        EXPECT_EQ(is.Number, was.Number);
        EXPECT_EQ(is.Time, was.Time);
        EXPECT_EQ(is.MadeBy, was.MadeBy);
        EXPECT_EQ(is.FiguresMemo, was.FiguresMemo);
        EXPECT_EQ(is.CaseFolder, "/moved/here") << "the folder the file was found in";
        EXPECT_TRUE(SameBits(is.Run.Parameters, was.Run.Parameters));
        EXPECT_TRUE(SameBits(is.Run.Tally, was.Run.Tally));
        // Entries beyond the grid are no part of the run; up to it, every bit comes back.
        const std::size_t entries = std::size_t(was.Run.Parameters.TankDivisions) + 1;
        for (int row = 0; row < kSnapshotRows; ++row)
            EXPECT_EQ(0, std::memcmp(is.Run.Results.Snapshots[row].data(), was.Run.Results.Snapshots[row].data(),
                                     entries * sizeof(float)))
                << "snapshot " << row;
        EXPECT_EQ(0, std::memcmp(is.Run.Results.LimitProfile.data(), was.Run.Results.LimitProfile.data(), entries * sizeof(float)));
        EXPECT_EQ(0, std::memcmp(is.Run.Results.NodeHeights.data(), was.Run.Results.NodeHeights.data(), entries * sizeof(float)));
        EXPECT_EQ(FiguresFileText(is.Run.Results), FiguresFileText(was.Run.Results));
        // The outlet the run recorded, every sample to the bit.
        ASSERT_FALSE(was.Run.Outlet.Samples.empty());
        EXPECT_EQ(is.Run.Outlet.TimeDivisions, was.Run.Outlet.TimeDivisions);
        ASSERT_EQ(is.Run.Outlet.Samples.size(), was.Run.Outlet.Samples.size());
        for (std::size_t k = 0; k < was.Run.Outlet.Samples.size(); ++k) {
            EXPECT_EQ(is.Run.Outlet.Samples[k].Step, was.Run.Outlet.Samples[k].Step);
            EXPECT_TRUE(SameBits(is.Run.Outlet.Samples[k].Theta, was.Run.Outlet.Samples[k].Theta)) << k;
        }
        EXPECT_EQ(is.Judgement.Severity, was.Judgement.Severity);
        EXPECT_EQ(is.InputVerdict.Verdict, was.InputVerdict.Verdict);
    }
    EXPECT_EQ(stored[0].MadeBy, ProgramVersion());
}

// Damage anywhere: the runs before it come back, the problem names its line, nothing throws.
struct DamageCase {
    const char* Name;
    std::function<std::string(std::string)> Damage;
    std::size_t RunsBack;
    const char* Problem;
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.Name; }

std::string Replaced(std::string text, const std::string& what, const std::string& with, std::size_t occurrence = 0)
{
    std::size_t at = text.find(what);
    while (occurrence-- > 0 && at != std::string::npos) at = text.find(what, at + 1);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

class DamagedHistoryTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHistoryTest, RunsBeforeTheDamageComeBack)
{
    const std::string text = GetParam().Damage(CaseHistoryText(StoredSession()));
    const TCaseHistory back = ParseCaseHistory(text, "/c");
    EXPECT_EQ(back.Entries.size(), GetParam().RunsBack);
    EXPECT_NE(back.Problem.find(GetParam().Problem), std::string::npos) << back.Problem;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistoryTest,
    testing::Values(
        DamageCase{"OtherFile", [](std::string) { return std::string("0 100 1000\r\n"); }, 0, "line 1: not a run history"},
        DamageCase{"CutShort", [](std::string t) { return t.substr(0, t.rfind("\r\nlimit ") + 2); }, 1, "the file ends inside a run"},
        DamageCase{"LetterInAProfile", [](std::string t) { return Replaced(t, "\r\nlimit ", "\r\nlimit x", 1); }, 1,
                   "not one number per node"},
        DamageCase{"ProfileMissingANode",
                   [](std::string t) {
                       const std::size_t line = t.find("\r\nheights ");
                       const std::size_t last = t.rfind(' ', t.find("\r\n", line + 2));
                       return t.erase(last, t.find("\r\n", line + 2) - last);
                   },
                   0, "not one number per node"},
        DamageCase{"GridBeyondItsLimit", [](std::string t) { return Replaced(t, "parameters 0 100 ", "parameters 0 5000 "); }, 0,
                   "outside 1 to 1000"},
        DamageCase{"TooManySnapshots", [](std::string t) { return Replaced(t, "\r\nlimit ", "\r\nsnapshot ", 1); }, 1,
                   "more than five snapshots"},
        DamageCase{"MissingEnd", [](std::string t) { return Replaced(t, "end\r\n", ""); }, 0, "'run' is no part of a run"},
        DamageCase{"UnknownLine", [](std::string t) { return Replaced(t, "made-by", "colour"); }, 0, "'colour'"},
        DamageCase{"Empty", [](std::string) { return std::string(); }, 0, "line 1"},
        DamageCase{"OutletNotNumbers", [](std::string t) { return Replaced(t, "\r\noutlet ", "\r\noutlet x "); }, 0,
                   "the outlet is not steps and values"},
        DamageCase{"OutletStepsBackwards", [](std::string t) { return Replaced(t, "\r\noutlet 1000 0 0 ", "\r\noutlet 1000 9 0 0 "); }, 0,
                   "the outlet is not steps and values"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.Name; });

// A history kept before the outlet was recorded has no outlet lines: its runs read whole, without
// an outlet.
TEST(CaseHistoryText, RunsKeptWithoutAnOutletReadWhole)
{
    std::string text = CaseHistoryText(StoredSession());
    for (std::size_t at; (at = text.find("\r\noutlet ")) != std::string::npos;) text.erase(at, text.find("\r\n", at + 2) - at);
    const TCaseHistory back = ParseCaseHistory(text, "/c");
    EXPECT_EQ(back.Problem, "");
    ASSERT_EQ(back.Entries.size(), 2u);
    EXPECT_TRUE(back.Entries[0].Run.Outlet.Samples.empty());
}

TEST_F(CaseHistoryFileTest, WrittenWholeAndReadBackFromTheFolder)
{
    EXPECT_FALSE(ReadCaseHistory(folder_).Found);
    EXPECT_EQ(ReadCaseHistory(folder_).Problem, "") << "no file is no problem";
    const std::vector<THistoryEntry> stored = StoredSession();
    ASSERT_TRUE(WriteCaseHistory(folder_, stored));
    const TCaseHistory back = ReadCaseHistory(folder_);
    EXPECT_TRUE(back.Found);
    EXPECT_EQ(back.Problem, "");
    ASSERT_EQ(back.Entries.size(), 2u);
    EXPECT_EQ(back.Entries[1].CaseFolder, folder_.string());
    EXPECT_EQ(CaseHistoryFile(folder_).filename(), "thermocline-history.txt");
}

// The last run's results are the folder's while ts.out and ondo.out are the ones it wrote; a later
// run of another case there, or a missing file, and they are not.
TEST_F(CaseHistoryFileTest, FolderHoldsOnlyTheRunThatWroteItsFiles)
{
    const std::vector<THistoryEntry> stored = StoredSession();
    const TFinishedRun& slot = stored[1].Run;
    EXPECT_FALSE(FolderHoldsRun(folder_, slot)) << "no files yet";
    ASSERT_TRUE(WriteResults(slot.Parameters, slot.Results, nullptr, folder_));
    EXPECT_TRUE(FolderHoldsRun(folder_, slot));
    EXPECT_FALSE(FolderHoldsRun(folder_, stored[0].Run));

    ASSERT_TRUE(WriteResults(stored[0].Run.Parameters, stored[0].Run.Results, nullptr, folder_));
    EXPECT_FALSE(FolderHoldsRun(folder_, slot)) << "overwritten by another run";
    std::filesystem::remove(folder_ / "ondo.out");
    EXPECT_FALSE(FolderHoldsRun(folder_, stored[0].Run));
}
