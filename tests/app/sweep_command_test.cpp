// `thermocline sweep` as a separate process: rows equal to batch runs of the same inputs, bad
// flags, shards and their merge, cancelling, the plot.
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include "program_run.h"
#include "study/sweep_csv.h"

namespace {

// The whole-run pipe example as ts.dat: 100 and 1000 divisions, 10 -> 40 °C, limit 20 °C,
// 3.6 m³/h into 9 m³, 2 m deep, 0.05 m pipe, diffusivity 0.0004.
std::string PipeTsDat(const std::string& tankDivisions = "100", const std::string& timeDivisions = "1000")
{
    return "0 " + tankDivisions + " " + timeDivisions +
           "\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";
}

std::vector<std::vector<std::string>> Table(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : CsvRecords(csv)) rows.push_back(CsvFields(record));
    return rows;
}

std::string Cell(const std::vector<std::vector<std::string>>& table, std::size_t row, const std::string& column)
{
    const std::vector<std::string>& header = table.front();
    const auto at = std::find(header.begin(), header.end(), column);
    EXPECT_NE(at, header.end()) << column;
    return at == header.end() ? "" : table.at(row).at(at - header.begin());
}

}  // namespace

// Each row is what a batch run, that is the window, computes for the same inputs: the figures to
// the bit (both tables print floats in round-trip precision), the report of a fault, a refusal.
TEST(SweepCommand, RowsEqualBatchRunsOfTheSameInputs)
{
    TTestFolder study;
    study.Write("ts.dat", PipeTsDat());
    const TProgramRun sweep =
        RunProgram(study.Path(), {"sweep", "--vary", "TankDivisions=0,100,1001", "--vary", "TimeDivisions=50,1000",
                                  "-o", "study.csv"});
    ASSERT_EQ(sweep.ExitCode, 0);
    const auto rows = Table(study.Read("study.csv"));
    ASSERT_EQ(rows.size(), 7u);

    const char* const figures[] = {"Ar_in", "K", "DepthRatio", "LimitTheta", "Qs", "Eta1", "Eta2", "limit_step",
                                   "limit_time_h"};
    int completed = 0, failed = 0, refused = 0;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        TTestFolder batch;
        batch.Write("ts.dat", PipeTsDat(Cell(rows, row, "tank_divisions"), Cell(rows, row, "time_divisions").empty()
                                                                             ? "1000"
                                                                             : Cell(rows, row, "time_divisions")));
        const TProgramRun run = RunProgram(batch.Path(), {"--batch", "--csv", "run.csv"});
        const std::string status = Cell(rows, row, "status");
        if (status == "ok") {
            ++completed;
            ASSERT_EQ(run.ExitCode, 0) << "case " << row;
            const auto single = Table(batch.Read("run_figures.csv"));
            for (const char* figure : figures)
                EXPECT_EQ(Cell(rows, row, figure), Cell(single, 1, figure)) << "case " << row << ", " << figure;
        } else if (status == "error") {
            ++failed;
            EXPECT_EQ(run.ExitCode, 1) << "case " << row;
            EXPECT_EQ(run.Err, std::vector<std::string>{Cell(rows, row, "message")}) << "case " << row;
        } else {
            ++refused;
            EXPECT_EQ(status, "refused");
            EXPECT_EQ(run.ExitCode, 2) << "case " << row;
        }
    }
    EXPECT_EQ(completed, 1);  // 100 divisions and 1000 steps
    EXPECT_EQ(failed, 3);     // 0 divisions fault in the node heights; 50 steps for 100 divisions
                              // diverge beyond what the chart can map
    EXPECT_EQ(refused, 2);
}

// A small study on the pipe reference against its golden table (tests/golden/sweep/README.md):
// faults, refusals, a caution and a fine case, every cell byte for byte.
TEST(SweepCommand, SmallStudyWritesTheGoldenTable)
{
    TTestFolder folder;
    const TProgramRun run = RunProgram(folder.Path(), {"sweep", "--base", THERMOCLINE_GOLDEN_DIR "/pipe_reference", "--vary",
                                                       "TankDivisions=100,1001", "--vary", "TimeDivisions=50,1000", "--vary",
                                                       "Diffusivity=0.0004,0.01", "-o", "sweep.csv"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.OutBytes, "");
    EXPECT_EQ(folder.Read("sweep.csv"), ReadGolden(THERMOCLINE_GOLDEN_DIR "/sweep/sweep.csv"));
}

// The golden study's base case is the golden batch run of the pipe reference: every column of that
// run's figures table, inputs and figures, holds the same text in the study's row.
TEST(SweepCommand, GoldenStudysBaseCaseIsTheGoldenBatchRun)
{
    const auto study = Table(ReadGolden(THERMOCLINE_GOLDEN_DIR "/sweep/sweep.csv"));
    const auto batch = Table(ReadGolden(THERMOCLINE_GOLDEN_DIR "/pipe_reference/run_figures.csv"));
    ASSERT_EQ(batch.size(), 2u);
    std::size_t base = 0;
    for (std::size_t row = 1; row < study.size(); ++row)
        if (Cell(study, row, "tank_divisions") == "100" && Cell(study, row, "time_divisions") == "1000" &&
            Cell(study, row, "diffusivity_m2_per_h") == "0.0004")
            base = row;
    ASSERT_NE(base, 0u) << "no base case";
    for (const std::string& column : batch.front()) EXPECT_EQ(Cell(study, base, column), Cell(batch, 1, column)) << column;
}

namespace {

struct BadFlags {
    const char* Name;
    QStringList Arguments;
    const char* Names;  // what the error line must name
};

void PrintTo(const BadFlags& row, std::ostream* out) { *out << row.Name; }

}  // namespace

class SweepBadFlagsTest : public testing::TestWithParam<BadFlags> {};

TEST_P(SweepBadFlagsTest, OneLineNamingTheFlagAndNothingWritten)
{
    TTestFolder folder;
    if (std::string(GetParam().Name) != "NoTsDat") folder.Write("ts.dat", PipeTsDat());
    QStringList arguments = {"sweep"};
    arguments << GetParam().Arguments << "-o" << "study.csv";
    const TProgramRun run = RunProgram(folder.Path(), arguments);
    EXPECT_EQ(run.ExitCode, 64);
    EXPECT_TRUE(run.Out.empty());
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_EQ(run.Err[0].rfind("thermocline sweep: ", 0), 0u) << run.Err[0];
    EXPECT_NE(run.Err[0].find(GetParam().Names), std::string::npos) << run.Err[0];
    EXPECT_FALSE(folder.Has("study.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SweepBadFlagsTest,
    testing::Values(BadFlags{"UnknownInput", {"--vary", "Flow=1,2"}, "--vary Flow=1,2"},
                    BadFlags{"StepZero", {"--vary", "FlowRate=1:5:0"}, "STEP is 0"},
                    BadFlags{"StepOfWrongSign", {"--vary", "FlowRate=5:1:1"}, "STEP goes away from STOP"},
                    BadFlags{"NotANumber", {"--vary", "FlowRate=1:five:1"}, "'five'"},
                    BadFlags{"TooManyCasesWithoutYes",
                             {"--vary", "TankDivisions=1:400:1", "--vary", "TimeDivisions=1:400:1"}, "--yes"},
                    BadFlags{"FourVariations",
                             {"--vary", "FlowRate=1", "--vary", "InletSize=1", "--vary", "TankVolume=1", "--vary",
                              "WaterDepth=1"},
                             "at most three"},
                    BadFlags{"SameInputTwice", {"--vary", "FlowRate=1", "--vary", "flowrate=2"}, "varied twice"},
                    BadFlags{"ShardBeyondCount", {"--vary", "FlowRate=1,2", "--shard", "5/4"}, "--shard 5/4"},
                    BadFlags{"PlotWithoutVary", {"--plot", "p.png"}, "--plot"},
                    BadFlags{"NoTsDat", {"--vary", "FlowRate=1,2"}, "--base"},
                    BadFlags{"UnknownFlag", {"--fast"}, "unknown option --fast"},
                    BadFlags{"NearMissFlag", {"--vray", "FlowRate=1,2"}, "unknown option --vray (did you mean --vary?)"},
                    BadFlags{"StrayWord", {"study", "--vary", "FlowRate=1,2"}, "unexpected argument study"},
                    BadFlags{"ValueNeverANumber", {"--vary", "FlowRate=abc"}, "--vary FlowRate=abc: 'abc' is not a number"},
                    BadFlags{"CountNeverWhole", {"--vary", "TankDivisions=100,2.5"}, "'2.5' is not a whole number"}),
    [](const testing::TestParamInfo<BadFlags>& info) { return info.param.Name; });

TEST(SweepCommand, ShardsMergedEqualTheWholeStudy)
{
    TTestFolder folder;
    folder.Write("ts.dat", PipeTsDat("40", "400"));
    const QStringList study = {"sweep", "--vary", "FlowRate=2:6:1", "--vary", "InletSize=0.03,0.05,0"};
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "-o" << "whole.csv").ExitCode, 0);
    QStringList merge = {"sweep", "--merge"};
    for (int k = 1; k <= 4; ++k) {
        const QString shard = QStringLiteral("shard%1.csv").arg(k);
        ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "--shard" << QStringLiteral("%1/4").arg(k) << "-o"
                                                               << shard)
                      .ExitCode,
                  0);
        merge << shard;
    }
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(merge) << "-o" << "merged.csv").ExitCode, 0);
    EXPECT_EQ(folder.Read("merged.csv"), folder.Read("whole.csv"));
    EXPECT_EQ(Table(folder.Read("whole.csv")).size(), 16u);

    // Shards that do not make up the study: nothing is written.
    const TProgramRun incomplete = RunProgram(folder.Path(), {"sweep", "--merge", "shard1.csv", "-o", "part.csv"});
    EXPECT_EQ(incomplete.ExitCode, 65);
    EXPECT_FALSE(folder.Has("part.csv"));
}

// The example tank with D 0.001 m²/h overflows on the typed 1000 × 6000; with --auto-grid every case
// runs on its recommended grid, completes, and says so in its last column; the typed-grid row of
// the same case equals a batch run on the grid the auto-grid row names. Shards merge as before.
TEST(SweepCommand, AutoGridRowsCompleteWhereTheTypedGridOverflows)
{
    TTestFolder folder;
    const std::string exampleTsDat =
        "0 1000 6000\r\n15.000000 45.000000 25.000000 2.000000\r\n20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n";
    folder.Write("ts.dat", exampleTsDat);
    const QStringList study = {"sweep", "--vary", "Diffusivity=0.0005,0.001,0.002"};
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "-o" << "typed.csv").ExitCode, 0);
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "--auto-grid" << "-o" << "auto.csv").ExitCode, 0);
    const auto typed = Table(folder.Read("typed.csv"));
    const auto automatic = Table(folder.Read("auto.csv"));
    ASSERT_EQ(automatic.size(), 4u);
    EXPECT_EQ(automatic.front().back(), "grid");
    EXPECT_EQ(Cell(typed, 2, "status"), "error") << "0.001 overflows on the typed grid";
    for (std::size_t row = 1; row < automatic.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(automatic, row, "status"), "ok");
        EXPECT_EQ(Cell(automatic, row, "grid"), "recommended");
        EXPECT_EQ(Cell(automatic, row, "verdict"), "fine");
        EXPECT_NE(Cell(automatic, row, "tank_divisions"), "1000");
    }
    EXPECT_EQ(Cell(automatic, 2, "tank_divisions"), "313");

    // The row is the run of its own grid: a batch run on it gives the same figures.
    TTestFolder batch;
    batch.Write("ts.dat", "0 313 " + Cell(automatic, 2, "time_divisions") +
                              "\r\n15.000000 45.000000 25.000000 2.000000\r\n20.000000 2.500000 0.100000 1.000000\r\n0.001000\r\n");
    ASSERT_EQ(RunProgram(batch.Path(), {"--batch", "--csv", "run.csv"}).ExitCode, 0);
    const auto single = Table(batch.Read("run_figures.csv"));
    for (const char* figure : {"Ar_in", "K", "Qs", "Eta1", "Eta2", "limit_step"})
        EXPECT_EQ(Cell(automatic, 2, figure), Cell(single, 1, figure)) << figure;

    QStringList merge = {"sweep", "--merge"};
    for (int k = 1; k <= 2; ++k) {
        const QString shard = QStringLiteral("auto%1.csv").arg(k);
        ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "--auto-grid" << "--shard" << QStringLiteral("%1/2").arg(k)
                                                               << "-o" << shard)
                      .ExitCode,
                  0);
        merge << shard;
    }
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(merge) << "-o" << "merged.csv").ExitCode, 0);
    EXPECT_EQ(folder.Read("merged.csv"), folder.Read("auto.csv"));
}

// A pseudo-terminal for the program's stderr: on a terminal the sweep draws its progress bar, so
// the test sees when the first case is done.
class TPseudoTerminal {
public:
    TPseudoTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    }
    ~TPseudoTerminal()
    {
        CloseSlave();
        if (master_ >= 0) ::close(master_);
    }
    TPseudoTerminal(const TPseudoTerminal&) = delete;
    TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

    bool Open() const { return slave_ >= 0; }
    int Slave() const { return slave_; }
    // Once the program holds its own copy: the terminal then ends when the program does.
    void CloseSlave()
    {
        if (slave_ >= 0) ::close(slave_);
        slave_ = -1;
    }

    // Reads until `text` has appeared, or until nothing came for a minute; what was read.
    std::string ReadUntil(const std::string& text)
    {
        while (seen_.find(text) == std::string::npos && ReadSome(60000)) {}
        return seen_;
    }
    // Everything until the program's end closes the terminal.
    std::string ReadToTheEnd()
    {
        while (ReadSome(60000)) {}
        return seen_;
    }

private:
    bool ReadSome(int waitMs)
    {
        pollfd ready{master_, POLLIN, 0};
        if (::poll(&ready, 1, waitMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    int slave_ = -1;
    std::string seen_;
};

// SIGINT: the running cases end, the final file is not written, the rows so far are kept aside.
// The signal comes once the progress bar counts the first case done; 991 cases of 1000 × 20000
// on two workers keep most of the study waiting then.
TEST(SweepCommand, InterruptKeepsTheRowsDoneAsPartialOnly)
{
    TTestFolder folder;
    folder.Write("ts.dat", PipeTsDat("1000", "20000"));
    TPseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    const int stderrTerminal = terminal.Slave();
    program.setChildProcessModifier([stderrTerminal] { ::dup2(stderrTerminal, STDERR_FILENO); });
    program.start(QStringLiteral(THERMOCLINE_PROGRAM),
                  {"sweep", "--vary", "FlowRate=1:100:0.1", "-j", "2", "-o", "study.csv"});
    ASSERT_TRUE(program.waitForStarted());
    terminal.CloseSlave();
    const std::string progress = terminal.ReadUntil("] 1/991 cases");
    ASSERT_NE(progress.find("] 1/991 cases"), std::string::npos) << progress;
    ::kill(static_cast<pid_t>(program.processId()), SIGINT);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 130);
    EXPECT_FALSE(folder.Has("study.csv"));
    ASSERT_TRUE(folder.Has("study.csv.partial"));
    const auto rows = Table(folder.Read("study.csv.partial"));
    EXPECT_GE(rows.size(), 2u) << "the first row was done before the signal";
    EXPECT_LT(rows.size(), 992u);
    for (std::size_t row = 1; row < rows.size(); ++row) EXPECT_EQ(rows[row][0], std::to_string(row));
    const std::string err = terminal.ReadToTheEnd();
    EXPECT_NE(err.find("cancelled after"), std::string::npos) << err;
    EXPECT_NE(err.find("the rows done so far are in study.csv.partial"), std::string::npos) << err;
}

TEST(SweepCommand, PlotAsPngAndSvg)
{
    TTestFolder folder;
    folder.Write("ts.dat", PipeTsDat("40", "400"));
    const QStringList study = {"sweep", "--vary", "FlowRate=2:6:2", "--vary", "InletSize=0.03,0.05", "-o", "s.csv"};
    ASSERT_EQ(RunProgram(folder.Path(), QStringList(study) << "--plot" << "plot.png").ExitCode, 0);
    const QImage png(QString::fromStdString((folder.Path() / "plot.png").string()));
    EXPECT_FALSE(png.isNull());
    EXPECT_GT(png.width(), png.height());
    const TProgramRun svgRun = RunProgram(folder.Path(), QStringList(study) << "--plot" << "plot.svg");
    EXPECT_EQ(svgRun.ExitCode, 0);
    EXPECT_EQ(svgRun.Err.size(), 1u) << "the summary line only";
    const std::string svg = folder.Read("plot.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("FlowRate"), std::string::npos) << "the axis title";
}
