// The run command without a window: the phases in their order, how each kind of end is told, and
// which files each leaves.
#include "command/run_command.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command/run_cancelled.h"
#include "tests/files/temp_folder.h"

namespace {

// A small pipe run: 10 -> 40 °C, limit 20 °C, 3.6 m³/h, 10 m³, 2 m, 0.05 m pipe. Ar_in 0.014,
// K 0.400, as the whole-run pipe example; coarser grid, same figures up to the time loop.
TFormInputs SmallPipeRun()
{
    TFormInputs typed;
    typed.InletItem = 0;
    typed.Edits = {"50", "200", "10.0", "40.0", "20.0", "3.600", "10.000", "2.000", "0.050", "", "", "0.00036"};
    return typed;
}

class RunCommandTest : public testing::Test {
protected:
    TRunReport Run(TFormInputs typed)
    {
        TRunSurroundings around;
        around.Folder = folder_.Path();
        around.ClearFiguresMemo = [this] { figures_.clear(); };
        around.FiguresMemo = [this](const std::string& line) { figures_.push_back(line); };
        around.StatusMemo = [this](const std::string& line) { status_.push_back(line); };
        around.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        around.OnStepFinished = onStep_;
        around.WritesFiles = writesFiles_;
        return RunCommand(params_, *results_, typed, around);
    }

    std::vector<std::string> Files() const { return folder_.Names(); }

    TempFolder folder_;
    TTankParameters params_;
    std::unique_ptr<TTankResults> results_ = std::make_unique<TTankResults>();
    std::vector<std::string> figures_{"left from before"};
    std::vector<std::string> status_;
    std::vector<std::string> reports_;
    std::function<void(std::int32_t)> onStep_;
    bool writesFiles_ = true;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(RunCommandTest, CompletedRunTellsItsFiguresAndWritesTheThreeFiles)
{
    const TRunReport report = Run(SmallPipeRun());
    EXPECT_EQ(report.End, TRunEnd::Completed);
    EXPECT_EQ(status_, (Lines{"計算開始", "計算終了"}));
    ASSERT_EQ(figures_.size(), 6u);
    EXPECT_EQ(figures_[0], "Ar_in: 0.014");
    EXPECT_EQ(figures_[2], "  ↓  ");
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(Files(), (Lines{"ondo.out", "ts.dat", "ts.out"}));
    ASSERT_TRUE(report.ModelFinished());
    EXPECT_TRUE(report.Tally.InletFiguresStored);
    EXPECT_EQ(report.Tally.StepsDone, 200);
    EXPECT_EQ(report.Tally.SnapshotsStored, 5);
    EXPECT_EQ(report.Finished->Results.Eta2, results_->Eta2);
    EXPECT_EQ(report.Finished->Parameters.FlowRate, 3.6f);
}

// A refused run skips the chart and the model and still writes ts.out and ts.dat (ondo.out
// has no profile of it to hold).
TEST_F(RunCommandTest, RefusedRunWritesTheFilesWithoutRunning)
{
    TFormInputs typed = SmallPipeRun();
    typed.Edit(1) = "1001";
    const TRunReport report = Run(typed);
    EXPECT_EQ(report.End, TRunEnd::Refused);
    EXPECT_EQ(status_, (Lines{"計算開始", kDivisionLimitMessage, "計算終了"}));
    EXPECT_TRUE(figures_.empty());
    EXPECT_FALSE(report.ModelFinished());
    EXPECT_FALSE(report.Tally.InletFiguresStored);
    EXPECT_EQ(Files(), (Lines{"ts.dat", "ts.out"}));
}

namespace {

struct FailingRun {
    const char* Name;
    int Edit;
    const char* Text;
    std::string Report;
    bool FiguresStored;
    std::int32_t FaultStep;  // the arithmetic fault's time step; 0 outside the time loop
};

void PrintTo(const FailingRun& row, std::ostream* out) { *out << row.Name; }

const FailingRun kFailingRuns[] = {
    {"Conversion", 6, "abc", "'abc' は浮動小数点ではありません.", false, 0},
    // 0/0 in the node heights, before the model.
    {"ZeroTankDivisions", 1, "0", "無効な浮動小数点操作.", false, 0},
    // The time step of the inlet figures, after the figure lines.
    {"ZeroTimeDivisions", 2, "0", "浮動小数点ｴﾗｰ: ｾﾞﾛによる除算.", false, 0},
    // The mixing layer's depth divides by the zero depth ratio in the first step.
    {"ZeroWaterDepth", 8, "0", "浮動小数点ｴﾗｰ: ｾﾞﾛによる除算.", true, 1},
};

class FailingRunTest : public RunCommandTest, public testing::WithParamInterface<FailingRun> {};

}  // namespace

// An error goes to the reporter with its full stop; the click ends there and writes nothing. The
// report keeps the text and, for an arithmetic fault, the step it ended.
TEST_P(FailingRunTest, ErrorIsReportedAndWritesNothing)
{
    const FailingRun& row = GetParam();
    TFormInputs typed = SmallPipeRun();
    typed.Edit(row.Edit) = row.Text;
    const TRunReport report = Run(typed);
    EXPECT_EQ(report.End, TRunEnd::Error);
    EXPECT_EQ(reports_, Lines{row.Report});
    EXPECT_EQ(report.ErrorText, row.Report);
    EXPECT_EQ(report.FaultStep, row.FaultStep);
    EXPECT_EQ(status_, Lines{"計算開始"});
    EXPECT_EQ(report.Tally.InletFiguresStored, row.FiguresStored);
    EXPECT_FALSE(report.ModelFinished());
    EXPECT_TRUE(Files().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingRunTest, testing::ValuesIn(kFailingRuns),
                         [](const testing::TestParamInfo<FailingRun>& info) { return std::string(info.param.Name); });

// Cancelled after its third step: "計算中止", no file, the tally as the step left it.
TEST_F(RunCommandTest, CancelledRunStopsAfterItsStepAndWritesNothing)
{
    onStep_ = [](std::int32_t step) {
        if (step == 3) throw TRunCancelled{};
    };
    const TRunReport report = Run(SmallPipeRun());
    EXPECT_EQ(report.End, TRunEnd::Cancelled);
    EXPECT_EQ(status_, (Lines{"計算開始", kRunCancelledLine}));
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(report.Tally.StepsDone, 3);
    EXPECT_FALSE(report.ModelFinished());
    EXPECT_TRUE(Files().empty());
}

// A study's case runs the same command and leaves the folder alone.
TEST_F(RunCommandTest, CaseOfAStudyWritesNoFile)
{
    writesFiles_ = false;
    const TRunReport report = Run(SmallPipeRun());
    EXPECT_EQ(report.End, TRunEnd::Completed);
    EXPECT_TRUE(Files().empty());
}
