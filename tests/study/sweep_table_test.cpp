// A study's table from real runs: rows for completed, refused and faulting cases, the same table
// whatever the number of workers, and shards that merge into it byte for byte.
#include "command/input_phase.h"
#include "study/sweep_csv.h"
#include "study/sweep_run.h"
#include "wording/diagnosis_wording.h"

#include <gtest/gtest.h>

#include "examples/example_tanks.h"

namespace {

// The model's pipe reference run on a coarser grid, 20 tank and 200 time divisions, diffusivity
// 0.0004: a run of a millisecond.
TTankParameters SmallPipeRun()
{
    TTankParameters p = PipeInletExample(20);
    p.TankDivisions = 20;
    p.TimeDivisions = 200;
    p.Diffusivity = 0.0004f;
    return p;
}

// Zero tank divisions fault in the node heights, 1001 are refused; x"y is no number (the flags
// refuse it, a grid built in code still runs it as the window would).
TCaseGrid MixedGrid()
{
    return TCaseGrid(ShownFieldTexts(SmallPipeRun()),
                     {ParseVariation("TankDivisions=0,20,1001"), TVariation{TInputField::FlowRate, {"3.6", "x\"y"}}});
}

std::string Table(const TCaseGrid& grid, TShard shard, int workers)
{
    std::string table = SweepCsvHeader();
    RunSweep(grid, shard, workers, {}, FindingInEnglish, [&table](const TSweepRow& row) { table += row.Csv; });
    return table;
}

}  // namespace

TEST(SweepTable, RowsTellEveryCasesEnding)
{
    const std::vector<std::string> records = CsvRecords(Table(MixedGrid(), {}, 2));
    ASSERT_EQ(records.size(), 1u + 6u);
    const std::vector<std::string> header = CsvFields(records[0]);
    const auto column = [&header](const char* name) { return std::find(header.begin(), header.end(), name) - header.begin(); };
    const auto cell = [&](int caseNumber, const char* name) { return CsvFields(records[caseNumber])[column(name)]; };

    // Case 1: 0 divisions, 3.6 m³/h: the first node height is 0/0.
    EXPECT_EQ(cell(1, "status"), "error");
    EXPECT_EQ(cell(1, "message"), "無効な浮動小数点操作.");
    EXPECT_EQ(cell(1, "flow_rate_m3_per_h"), "3.6") << "read before the fault";
    EXPECT_EQ(cell(1, "verdict"), "will fail") << "the diagnostics saw it coming";
    EXPECT_EQ(cell(1, "finding"), "an input makes the run fault");
    EXPECT_EQ(cell(1, "judgement"), "") << "no profiles to judge";
    // Case 2: x"y is not a real number: the message, with its quote, survives the quoting.
    EXPECT_EQ(cell(2, "status"), "error");
    EXPECT_EQ(cell(2, "message"), "'x\"y' は浮動小数点ではありません.");
    EXPECT_NE(records[2].find("\"'x\"\"y' "), std::string::npos) << records[2];
    EXPECT_EQ(cell(2, "flow_rate_m3_per_h"), "");
    EXPECT_EQ(cell(2, "limit_temp_degC"), "20") << "read before the failing flow rate";
    EXPECT_EQ(cell(2, "verdict"), "") << "no verdict on inputs that were not all read";
    // Case 3: a completed run: every figure, and the inputs as stored.
    EXPECT_EQ(cell(3, "status"), "ok");
    EXPECT_EQ(cell(3, "message"), "");
    EXPECT_EQ(cell(3, "tank_divisions"), "20");
    EXPECT_EQ(cell(3, "inlet_type"), "pipe");
    EXPECT_EQ(cell(3, "weir_width_m"), "") << "a pipe run does not read the weir";
    EXPECT_EQ(cell(3, "DepthRatio"), "40");
    EXPECT_NE(cell(3, "Eta2"), "");
    EXPECT_NE(cell(3, "verdict"), "");
    EXPECT_NE(cell(3, "cell_peclet"), "");
    // 20 divisions are coarse for this flow: the profile overshoots, and the judgement says so.
    EXPECT_GT(std::stod(cell(3, "theta_max")), 1.01);
    EXPECT_EQ(cell(3, "judgement"), "will fail");
    // Case 5: 1001 divisions are refused before anything else is read.
    EXPECT_EQ(cell(5, "status"), "refused");
    EXPECT_EQ(cell(5, "message"), "槽分割数が上限1000を越えています。");
    EXPECT_EQ(cell(5, "time_divisions"), "");
    EXPECT_EQ(cell(5, "Ar_in"), "");
}

// A flow rate typed with a decimal comma: its message holds the comma and must stay one field.
TEST(SweepTable, AMessageHoldingACommaStaysOneField)
{
    const TCaseGrid grid(ShownFieldTexts(SmallPipeRun()), {TVariation{TInputField::FlowRate, {"1,5"}}});
    const std::vector<std::string> records = CsvRecords(Table(grid, {}, 1));
    ASSERT_EQ(records.size(), 2u);
    const std::vector<std::string> header = CsvFields(records[0]);
    const std::vector<std::string> row = CsvFields(records[1]);
    ASSERT_EQ(row.size(), header.size()) << records[1];
    const auto message = std::find(header.begin(), header.end(), "message") - header.begin();
    EXPECT_EQ(row[message], "'1,5' は浮動小数点ではありません.");
}

TEST(SweepTable, SameTableForOneWorkerAndForMany)
{
    const TCaseGrid grid(ShownFieldTexts(SmallPipeRun()),
                         {ParseVariation("FlowRate=1:8:1"), ParseVariation("InletSize=0.03:0.09:0.02")});
    EXPECT_EQ(Table(grid, {}, 1), Table(grid, {}, 3));
}

TEST(SweepTable, ShardsMergeIntoTheWholeTableByteForByte)
{
    const TCaseGrid grid = MixedGrid();
    const std::string whole = Table(grid, {}, 2);
    std::vector<std::string> shards;
    for (std::int64_t k = 4; k >= 1; --k) shards.push_back(Table(grid, {k, 4}, 1));  // any order
    EXPECT_EQ(MergeSweepCsv(shards), whole);
}

TEST(SweepTable, MergeRefusesShardsThatDoNotMakeOneStudy)
{
    const TCaseGrid grid = MixedGrid();
    const std::string first = Table(grid, {1, 2}, 1), second = Table(grid, {2, 2}, 1);
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{first}, "case 2 is missing"},
        {{first, second, second}, "appears twice"},
        {{first, "x,y\r\n"}, "header differs"},
        {{first, SweepCsvHeader() + "9,\"open\r\n"}, "quote left open"},
        {{first, SweepCsvHeader() + "9,a\n"}, "CR LF"},
    };
    for (const auto& [tables, reason] : bad) {
        try {
            MergeSweepCsv(tables);
            ADD_FAILURE() << reason << ": merged";
        } catch (const ESweepMerge& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}
