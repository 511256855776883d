// `thermocline fit` as a separate process: the example measurement fitted on a small grid with the
// files it is asked for and only those, an unusable file named by line and column, bad flags, a
// case that cannot be fitted, and SIGINT or SIGTERM.
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// The tank of examples/ts.dat on a coarse grid, with the molecular diffusivity typed in.
const std::string kCoarseExample = "0 100 1000\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                                   "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n";

std::string ExampleMeasurement()
{
    std::ifstream in(THERMOCLINE_EXAMPLES "/charging_test.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Value(const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines)
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    ADD_FAILURE() << "no " << key;
    return "";
}

// Whether the process has its handler of `signal` in place (SigCgt in /proc). A start can take longer
// than any fixed wait (a sanitized build on a busy machine): a signal before the handler would
// end the process by its default action, which is not what the test is about.
bool CatchesSignal(qint64 pid, int signal)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        unsigned long long caught = 0;
        std::istringstream(line.substr(7)) >> std::hex >> caught;
        return (caught >> (signal - 1)) & 1;
    }
    return false;
}

}  // namespace

// The example was measured from a run at 0.0006 m²/h on 1000 × 12 000 with 0.1 °C of noise.
TEST(FitCommand, FitsTheExampleAndWritesOnlyWhatItIsAskedFor)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("charging_test.csv", ExampleMeasurement());

    const TProgramRun plain = RunProgram(folder.Path(), {"fit", "charging_test.csv"});
    ASSERT_EQ(plain.ExitCode, 0) << (plain.Err.empty() ? "" : plain.Err[0]);
    EXPECT_EQ(folder.Read("ts.dat"), kCoarseExample) << "never written without --write";
    const double fitted = std::stod(Value(plain.Out, "diffusivity_m2_per_h"));
    EXPECT_GT(fitted, 0.0003);
    EXPECT_LT(fitted, 0.0012);
    EXPECT_EQ(Value(plain.Out, "readings"), "324");
    EXPECT_LT(std::stod(Value(plain.Out, "rmse_degC")), 1.0);
    EXPECT_LE(std::stod(Value(plain.Out, "interval_95_low_m2_per_h")), fitted);
    EXPECT_GE(std::stod(Value(plain.Out, "interval_95_high_m2_per_h")), fitted);
    EXPECT_EQ(Value(plain.Out, "finer_grid"), "TankDivisions 200, TimeDivisions 2000");

    const TProgramRun written =
        RunProgram(folder.Path(), {"fit", "charging_test.csv", "--no-finer-grid", "-o", "residuals.csv", "--plot", "fit.png", "--write"});
    ASSERT_EQ(written.ExitCode, 0) << (written.Err.empty() ? "" : written.Err[0]);
    EXPECT_EQ(Value(written.Out, "diffusivity_m2_per_h"), Value(plain.Out, "diffusivity_m2_per_h"));
    std::vector<std::string> residuals;
    const std::string table = folder.Read("residuals.csv");
    for (std::size_t at = 0, end; (end = table.find("\r\n", at)) != std::string::npos; at = end + 2)
        residuals.push_back(table.substr(at, end - at));
    ASSERT_EQ(residuals.size(), 325u);
    EXPECT_EQ(residuals[0], "line,time_h,t_star,sensor,height_m,measured_degC,modelled_degC,residual_degC");
    EXPECT_EQ(residuals[1].rfind("2,0,0,0.156,0.156,14.93,15,", 0), 0u) << residuals[1];
    const QImage plot(QString::fromStdString((folder.Path() / "fit.png").string()));
    EXPECT_FALSE(plot.isNull());
    // Only the diffusivity changes in ts.dat, written as a run writes it.
    char stored[32];
    std::snprintf(stored, sizeof stored, "%f", fitted);
    const std::string expected = kCoarseExample.substr(0, kCoarseExample.rfind("0.000500")) + stored + "\r\n";
    EXPECT_EQ(folder.Read("ts.dat"), expected);
}

// The example fitted on the golden case against the golden report and residuals
// (tests/golden/fit/README.md), run from the source folder as the README's command is. The report's
// last line, the seconds the fit took, is the machine's and not compared.
TEST(FitCommand, ReportAndResidualsAreTheGoldenOnes)
{
    TTestFolder output;
    const TProgramRun run = RunProgram(THERMOCLINE_SOURCE_DIR, {"fit", "examples/charging_test.csv", "--base", "tests/golden/fit", "-o",
                                                                QString::fromStdString((output.Path() / "residuals.csv").string())});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrBytes;
    const std::size_t secondsLine = run.OutBytes.rfind("\nseconds: ");
    ASSERT_NE(secondsLine, std::string::npos) << run.OutBytes;
    EXPECT_EQ(run.OutBytes.find('\n', secondsLine + 1), run.OutBytes.size() - 1) << "the seconds are the last line";
    EXPECT_EQ(run.OutBytes.substr(0, secondsLine + 1), ReadGolden(THERMOCLINE_GOLDEN_DIR "/fit/report.txt"));
    EXPECT_EQ(output.Read("residuals.csv"), ReadGolden(THERMOCLINE_GOLDEN_DIR "/fit/residuals.csv"));
    EXPECT_EQ(run.ErrBytes, "");
}

// --auto-grid fits on a grid that resolves the typed 0.0005 m²/h (625 tank divisions) and stays
// stable beyond it, so that the measured 0.0006 lies inside the range searched; --write still
// changes only the diffusivity of ts.dat, never its grid. Without the flag no grid line is printed.
TEST(FitCommand, AutoGridFitsOnTheRecommendedGridAndWritesOnlyTheDiffusivity)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("charging_test.csv", ExampleMeasurement());
    const TProgramRun run = RunProgram(folder.Path(), {"fit", "charging_test.csv", "--auto-grid", "--no-finer-grid", "--write"});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrBytes;
    EXPECT_EQ(Value(run.Out, "grid"), "recommended");
    EXPECT_EQ(Value(run.Out, "tank_divisions"), "625");
    EXPECT_EQ(Value(run.Out, "edge"), "inside");
    const double fitted = std::stod(Value(run.Out, "diffusivity_m2_per_h"));
    EXPECT_GT(fitted, 0.00055);
    EXPECT_LT(fitted, 0.00065);
    const std::string written = folder.Read("ts.dat");
    EXPECT_EQ(written.substr(0, written.find("\r\n")), "0 100 1000") << written;

    const TProgramRun plain = RunProgram(folder.Path(), {"fit", "charging_test.csv", "--no-finer-grid"});
    for (const std::string& line : plain.Out) EXPECT_NE(line.rfind("grid: ", 0), 0u) << line;

    // The measured run keeps the grid it is given: asking for both is a usage error, not a silent
    // fit on ts.dat's grid.
    const TProgramRun both = RunProgram(folder.Path(), {"fit", "charging_test.csv", "--auto-grid", "--start"});
    EXPECT_EQ(both.ExitCode, 64) << both.ErrBytes;
    EXPECT_NE(both.ErrBytes.find("--auto-grid"), std::string::npos) << both.ErrBytes;
}

TEST(FitCommand, BaseFolderNamesTheCase)
{
    TTestFolder here, tank;
    tank.Write("ts.dat", kCoarseExample);
    here.Write("charging_test.csv", ExampleMeasurement());
    const TProgramRun run =
        RunProgram(here.Path(), {"fit", "charging_test.csv", "--no-finer-grid", "--base", QString::fromStdString(tank.Path().string())});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(Value(run.Out, "tank_divisions"), "100");
}

TEST(FitCommand, UnusableMeasurementFileGivesOneLineWithLineAndColumn)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("bad.csv", "time_h,2.25,1.25\n0,15,15\n0.5,15.2,15,1\n");
    const TProgramRun run = RunProgram(folder.Path(), {"fit", "bad.csv", "-o", "residuals.csv"});
    EXPECT_EQ(run.ExitCode, 65);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_EQ(run.Err[0], "thermocline fit: bad.csv: line 3, column 4: \"1\" beyond the last sensor column of the header row");
    EXPECT_TRUE(run.Out.empty());
    EXPECT_FALSE(folder.Has("residuals.csv"));
}

// A file with the start alone "fitted" to the bottom of the range once; it holds nothing to fit.
TEST(FitCommand, MeasurementsOfTheStartAloneAreNoFit)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("start.csv", "time_h,2.25,1.25\n0,15,15\n");
    const TProgramRun run = RunProgram(folder.Path(), {"fit", "start.csv", "-o", "residuals.csv", "--write"});
    EXPECT_EQ(run.ExitCode, 1);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_EQ(run.Err[0], "thermocline fit: the measurements hold 0 reading(s) after t = 0 within the run; a fit needs 2 "
                          "at least to tell one diffusivity from another");
    EXPECT_TRUE(run.Out.empty());
    EXPECT_FALSE(folder.Has("residuals.csv"));
    EXPECT_EQ(folder.Read("ts.dat"), kCoarseExample);
}

struct TRefusal {
    const char* Name;
    QStringList Arguments;
    bool WithTsDat;
    int ExitCode;
    const char* Says;
};

static void PrintTo(const TRefusal& c, std::ostream* os) { *os << c.Name; }

class FitCommandRefuses : public testing::TestWithParam<TRefusal> {};

TEST_P(FitCommandRefuses, WithOneLineAndItsStatus)
{
    TTestFolder folder;
    if (GetParam().WithTsDat) folder.Write("ts.dat", kCoarseExample);
    folder.Write("charging_test.csv", ExampleMeasurement());
    const TProgramRun run = RunProgram(folder.Path(), GetParam().Arguments);
    EXPECT_EQ(run.ExitCode, GetParam().ExitCode);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_NE(run.Err[0].find(GetParam().Says), std::string::npos) << run.Err[0];
    EXPECT_TRUE(run.Out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitCommandRefuses,
    testing::Values(TRefusal{"NoMeasurementFile", {"fit"}, true, 64, "MEASURED.csv is required"},
                    TRefusal{"NoJobs", {"fit", "charging_test.csv", "-j", "0"}, true, 64, "--jobs"},
                    TRefusal{"NoSuchBase", {"fit", "charging_test.csv", "--base", "nowhere"}, true, 64, "--base nowhere"},
                    TRefusal{"MissingFile", {"fit", "nothing.csv"}, true, 65, "nothing.csv: cannot be read"},
                    TRefusal{"NoTsDat", {"fit", "charging_test.csv"}, false, 1, "ts.dat cannot be read"}),
    [](const auto& info) { return std::string(info.param.Name); });

// SIGINT or SIGTERM ends the fit after the running model runs: nothing written, exit 128 + the
// signal. One run on 1000 × 400 000 takes far longer than the program's start up to its handler.
struct TStopSignal {
    const char* Name;
    int Signal;
    int ExitCode;
};

class FitCommandStops : public testing::TestWithParam<TStopSignal> {};

TEST_P(FitCommandStops, WritesNothing)
{
    TTestFolder folder;
    folder.Write("ts.dat", "0 1000 400000\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                           "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n");
    folder.Write("charging_test.csv", ExampleMeasurement());
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    program.start(QStringLiteral(THERMOCLINE_PROGRAM), {"fit", "charging_test.csv", "-o", "residuals.csv", "--write"});
    ASSERT_TRUE(program.waitForStarted());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!CatchesSignal(program.processId(), GetParam().Signal) && std::chrono::steady_clock::now() < giveUp)
        QThread::msleep(10);
    ASSERT_TRUE(CatchesSignal(program.processId(), GetParam().Signal)) << "the fit never put its handler in place";
    ::kill(static_cast<pid_t>(program.processId()), GetParam().Signal);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the fit stops itself; the signal does not end it";
    EXPECT_EQ(program.exitCode(), GetParam().ExitCode);
    EXPECT_FALSE(folder.Has("residuals.csv"));
    EXPECT_EQ(folder.Read("ts.dat").substr(0, 13), "0 1000 400000");
    EXPECT_NE(folder.Read("ts.dat").find("0.000500"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, FitCommandStops,
                         testing::Values(TStopSignal{"Interrupt", SIGINT, 130}, TStopSignal{"Terminate", SIGTERM, 143}),
                         [](const auto& info) { return std::string(info.param.Name); });
