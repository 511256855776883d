// The run history as the window exports it, for two runs of one session: the golden table
// (tests/golden/history/README.md), and each row against the golden batch run of the same case.
#include "history/run_history.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command/input_phase.h"
#include "command/run_command.h"
#include "files/parameter_file.h"
#include "study/sweep_csv.h"

namespace {

const std::filesystem::path kGolden = THERMOCLINE_GOLDEN_DIR;

std::string ReadGolden(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string content(std::istreambuf_iterator<char>(in), {});
    if (content.empty()) ADD_FAILURE() << "no golden file " << file;
    return content;
}

// A run of the case in a golden run folder as the window makes it: its ts.dat shown, 実行 clicked
// without typing, on the one parameter record and the one results record of the session.
TFinishedRun RunAsTheWindowDoes(const std::string& caseFolder, TTankParameters& params, TTankResults& results)
{
    EXPECT_TRUE(LoadParameters(params, [](const std::string&) {}, kGolden / caseFolder)) << caseFolder;
    TFormInputs typed = FormInputsShowing(InputsShowing(params));
    TRunSurroundings around;
    around.WritesFiles = false;
    const TRunReport report = RunCommand(params, results, typed, around);
    EXPECT_TRUE(report.Finished) << caseFolder << ": " << report.ErrorText;
    return report.Finished.value_or(TFinishedRun{});
}

// The pipe reference passes the supply limit; the slot example after it never does, so its row
// leaves the limit's figures empty although the results record still holds the first run's.
std::vector<THistoryEntry> TwoRunsOfOneSession()
{
    TTankParameters params;
    TTankResults results;
    std::vector<THistoryEntry> entries;
    entries.push_back(MakeHistoryEntry(1, "09:00:00", "pipe_reference", RunAsTheWindowDoes("pipe_reference", params, results)));
    entries.push_back(MakeHistoryEntry(2, "09:05:00", "slot_example", RunAsTheWindowDoes("slot_example", params, results)));
    return entries;
}

std::vector<std::vector<std::string>> Table(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : CsvRecords(csv)) rows.push_back(CsvFields(record));
    return rows;
}

}  // namespace

// A table that differs is left beside the test's temporary files, to be compared and, when the
// change is meant, copied over the golden one.
TEST(HistoryCsv, TwoRunsWriteTheGoldenTable)
{
    const std::string table = HistoryCsv(TwoRunsOfOneSession());
    const std::string golden = ReadGolden(kGolden / "history" / "history.csv");
    if (table != golden) {
        const std::filesystem::path made = std::filesystem::path(testing::TempDir()) / "history.csv";
        std::ofstream(made, std::ios::binary) << table;
        ADD_FAILURE() << "the history differs from its golden table; the one made is " << made;
    }
}

// Each row holds, under the same column names, what the batch run of its case wrote in its figures
// table: the inputs, Ar_in, K, Qs, Eta1, Eta2, the limit time and the heat in kWh.
TEST(HistoryCsv, RowsHoldTheGoldenBatchRunsInputsAndFigures)
{
    const auto history = Table(HistoryCsv(TwoRunsOfOneSession()));
    ASSERT_EQ(history.size(), 3u);
    const std::vector<std::string>& names = history.front();
    int shared = 0;
    for (std::size_t row = 1; row < history.size(); ++row) {
        const std::string caseFolder = history[row][2];
        SCOPED_TRACE(caseFolder);
        const auto batch = Table(ReadGolden(kGolden / caseFolder / "run_figures.csv"));
        ASSERT_EQ(batch.size(), 2u);
        for (std::size_t column = 0; column < batch.front().size(); ++column) {
            const auto at = std::find(names.begin(), names.end(), batch.front()[column]);
            if (at == names.end()) continue;
            EXPECT_EQ(history[row][std::size_t(at - names.begin())], batch[1][column]) << *at;
            ++shared;
        }
    }
    EXPECT_EQ(shared, 2 * 21) << "the twelve inputs, six figures and three heats of each run";
}

// A case folder is whatever the user named it: a comma, a quote or a line break in its name stays
// inside the case's one field, and every row keeps as many fields as the header.
TEST(HistoryCsv, CaseFolderKeepsToItsOwnField)
{
    const std::vector<THistoryEntry> session = TwoRunsOfOneSession();
    for (const std::string folder : {"/tanks/north,south", "/tanks/the \"big\" one", "/tanks/two\nlines"}) {
        SCOPED_TRACE(folder);
        std::vector<THistoryEntry> entries = session;
        entries[0].CaseFolder = folder;
        const auto table = Table(HistoryCsv(entries));
        ASSERT_EQ(table.size(), 3u);
        EXPECT_EQ(table[1].size(), table[0].size());
        EXPECT_EQ(table[1][2], folder);
        EXPECT_EQ(table[1][3], "pipe") << "the inputs follow the case";
    }
}
