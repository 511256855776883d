// `thermocline cycle` as a separate process: the example day against its golden output, the tables
// it is asked for, every bad input refused with its line, cell and what would be accepted and no
// file written, and SIGINT or SIGTERM.
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// The tank of examples/ts.dat on a coarse grid: 100 tank and 600 time divisions (a 1 min step).
const std::string kCoarseExample = "0 100 600\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                                   "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n";
const std::string kExampleDay = "duration_h,direction,flow_m3_per_h,inlet_temp_degC\n10,charge,2,45\n6,idle,,\n8,discharge,2,15\n";

std::vector<std::string> CsvLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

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

// The example day (tests/golden/cycle/README.md), run from the source folder as the README's
// command is.
TEST(CycleCommand, ExampleDayIsTheGoldenOne)
{
    const TProgramRun run = RunProgram(THERMOCLINE_SOURCE_DIR, {"cycle", "tests/golden/cycle/cycle.csv", "--base", "tests/golden/cycle",
                                                                "--u-value", "0.5", "--ambient", "20"});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrBytes;
    EXPECT_EQ(run.OutBytes, ReadGolden(THERMOCLINE_GOLDEN_DIR "/cycle/stdout.txt"));
    EXPECT_EQ(run.ErrBytes, "");
}

// The profile table reads back as fit reads a measurement: a row at the start, every --every hours
// and at each phase's end, one column per node from the floor up.
TEST(CycleCommand, WritesTheTablesItIsAskedFor)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", kExampleDay);
    const TProgramRun run = RunProgram(folder.Path(), {"cycle", "cycle.csv", "-o", "profile.csv", "--every", "3", "--outlet", "outlet.csv"});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrBytes;
    const std::vector<std::string> profile = CsvLines(folder.Read("profile.csv"));
    // 0, 3, 6, … 24 h, and the phase ends at 10 and 16 h between them.
    ASSERT_EQ(profile.size(), 1u + 9u + 2u);
    EXPECT_EQ(profile[0].rfind("time_h,0,0.025,0.05,", 0), 0u) << profile[0].substr(0, 40);
    EXPECT_EQ(profile[0].substr(profile[0].size() - 10), ",2.475,2.5");
    EXPECT_EQ(profile[1].rfind("0.0000,15.0000,15.0000,", 0), 0u);
    EXPECT_EQ(profile[4].rfind("9.0000,", 0), 0u);
    EXPECT_EQ(profile[5].rfind("10.0000,", 0), 0u);
    EXPECT_EQ(profile[8].rfind("16.0000,", 0), 0u);
    EXPECT_EQ(profile.back().rfind("24.0000,", 0), 0u);
    const std::vector<std::string> outlet = CsvLines(folder.Read("outlet.csv"));
    EXPECT_EQ(outlet[0], "time_h,outlet_degC,flow_m3_per_h,direction");
    EXPECT_EQ(outlet[1], "0.0000,15.0000,2,charge");
    EXPECT_NE(std::find(outlet.begin(), outlet.end(), "10.0000,,0,idle"), outlet.end());
}

// The width and height a PNG's header gives (big-endian, after the signature and the IHDR tag).
std::pair<unsigned, unsigned> PngSize(const std::string& bytes)
{
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto word = [&bytes](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

// --plot draws the cycle's one picture of three panels, 1500 × 1000 (CyclePlotSize), as PNG or,
// by its name, as SVG; a refused schedule draws none.
TEST(CycleCommand, DrawsThePlotItIsAskedFor)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", kExampleDay);
    const TProgramRun png = RunProgram(folder.Path(), {"cycle", "cycle.csv", "--plot", "cycle.png"});
    ASSERT_EQ(png.ExitCode, 0) << png.ErrBytes;
    EXPECT_EQ(PngSize(folder.Read("cycle.png")), std::make_pair(1500u, 1000u));
    const TProgramRun svg = RunProgram(folder.Path(), {"cycle", "cycle.csv", "--days", "2", "--plot", "cycle.svg"});
    ASSERT_EQ(svg.ExitCode, 0) << svg.ErrBytes;
    const std::string drawing = folder.Read("cycle.svg");
    EXPECT_EQ(drawing.rfind("<?xml", 0), 0u);
    EXPECT_NE(drawing.find("viewBox=\"0 0 1500 1000\""), std::string::npos);
    EXPECT_EQ(png.OutBytes, RunProgram(folder.Path(), {"cycle", "cycle.csv"}).OutBytes) << "drawing changes nothing it prints";

    folder.Write("bad.csv", "10,charge,2,45\n0,idle,,\n");
    const TProgramRun refused = RunProgram(folder.Path(), {"cycle", "bad.csv", "--plot", "refused.png"});
    EXPECT_EQ(refused.ExitCode, 65);
    EXPECT_FALSE(folder.Has("refused.png"));
    const TProgramRun unwritable = RunProgram(folder.Path(), {"cycle", "cycle.csv", "--plot", "no/such/folder.png"});
    EXPECT_EQ(unwritable.ExitCode, 3);
    EXPECT_EQ(unwritable.ErrBytes, "thermocline cycle: no/such/folder.png could not be written.\n");
}

std::string Value(const std::vector<std::string>& lines, const std::string& key, int occurrence)
{
    for (const std::string& line : lines)
        if (line.rfind(key + ": ", 0) == 0 && occurrence-- == 0) return line.substr(key.size() + 2);
    ADD_FAILURE() << "no " << key;
    return "";
}

// A cycle's -o is a start: the second of two days run one after the other, the first day's end
// read back from its profile table (to the table's 0.0001 °C), is the second of two days run at
// once.
TEST(CycleCommand, AnEarlierCyclesProfileIsAStart)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", kExampleDay);
    const QStringList losing{"--u-value", "1", "--ambient", "20"};
    const TProgramRun both = RunProgram(folder.Path(), QStringList{"cycle", "cycle.csv", "--days", "2"} + losing);
    const TProgramRun first = RunProgram(folder.Path(), QStringList{"cycle", "cycle.csv", "-o", "day1.csv"} + losing);
    const TProgramRun second = RunProgram(folder.Path(), QStringList{"cycle", "cycle.csv", "--start", "day1.csv"} + losing);
    ASSERT_EQ(both.ExitCode, 0) << both.ErrBytes;
    ASSERT_EQ(first.ExitCode, 0) << first.ErrBytes;
    ASSERT_EQ(second.ExitCode, 0) << second.ErrBytes;
    // The heat keys come in every phase's block and in the day's: phase 3 of day 2 is their 7th
    // block in the double run (after day 1's three phases and total, and two phases), the 3rd in
    // the chained one.
    for (const char* key : {"heat_out_kWh", "usable_heat_kWh", "losses_kWh", "stored_end_kWh"})
        EXPECT_NEAR(std::stod(Value(second.Out, key, 2)), std::stod(Value(both.Out, key, 6)), 0.002) << key;
    EXPECT_NEAR(std::stod(Value(second.Out, "outlet_first_degC", 1)), std::stod(Value(both.Out, "outlet_first_degC", 3)), 0.001);
}

// --until-periodic prints a day block per day run and after which day the criterion held, the last
// day's end having moved less than it; --other-inlet names the device the discharge enters by.
TEST(CycleCommand, RepeatsUntilTheDaySettles)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", kExampleDay);
    const TProgramRun run = RunProgram(folder.Path(), {"cycle", "cycle.csv", "--until-periodic", "0.05", "--u-value", "1",
                                                       "--other-inlet", "pipe:0.08"});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrBytes;
    EXPECT_EQ(Value(run.Out, "other_inlet", 0), "pipe:0.08");
    const int days = std::stoi(Value(run.Out, "periodic_after_days", 0));
    EXPECT_GE(days, 2);
    EXPECT_EQ(Value(run.Out, "day_total", days - 1), std::to_string(days));
    EXPECT_LT(std::stod(Value(run.Out, "end_change_K", days - 2)), 0.05);
    if (days > 2) {
        EXPECT_GE(std::stod(Value(run.Out, "end_change_K", days - 3)), 0.05);
    }
}

struct TRefusal {
    const char* Name;
    const char* Schedule;
    QStringList Flags;
    const char* StartFile;  // written as start.csv where not null
    int ExitCode;
    const char* Says;  // stderr's one line
};

void PrintTo(const TRefusal& c, std::ostream* os) { *os << c.Name; }

class CycleCommandRefuses : public testing::TestWithParam<TRefusal> {};

TEST_P(CycleCommandRefuses, WithLineCellAndWhatIsAcceptedAndWritesNothing)
{
    const TRefusal& c = GetParam();
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", c.Schedule);
    if (c.StartFile) folder.Write("start.csv", c.StartFile);
    QStringList arguments{"cycle", "cycle.csv", "-o", "profile.csv", "--outlet", "outlet.csv"};
    arguments += c.Flags;
    const TProgramRun run = RunProgram(folder.Path(), arguments);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    ASSERT_EQ(run.Err.size(), 1u) << run.ErrBytes;
    EXPECT_EQ(run.Err[0], c.Says);
    EXPECT_FALSE(folder.Has("profile.csv"));
    EXPECT_FALSE(folder.Has("outlet.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, CycleCommandRefuses,
    testing::Values(
        TRefusal{"no_rows", "duration_h,direction,flow_m3_per_h,inlet_temp_degC\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 2: no phase; accepted: one row per phase: "
                 "duration_h,direction,flow_m3_per_h,inlet_temp_degC"},
        TRefusal{"zero_duration", "10,charge,2,45\n0,idle,,\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 2, cell 1: \"0\": a duration of 0 or less; accepted: a number of hours above 0"},
        TRefusal{"negative_duration", "-1,charge,2,45\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 1, cell 1: \"-1\": a duration of 0 or less; accepted: a number of hours above 0"},
        TRefusal{"flow_on_idle", "6,idle,2,\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 1, cell 3: \"2\": a flow or temperature on an idle row; accepted: an empty "
                 "cell on an idle row"},
        TRefusal{"no_flow_on_charge", "10,charge,,45\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 1, cell 3: no flow on a flow row; accepted: a flow in m³/h above 0"},
        TRefusal{"unknown_direction", "10,fill,2,45\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 1, cell 2: \"fill\": an unknown direction; accepted: charge, discharge or idle"},
        TRefusal{"temperature_out_of_range", "10,charge,2,120\n", {}, nullptr, 65,
                 "thermocline cycle: cycle.csv: line 1, cell 4: \"120\": an inlet temperature outside 0 … 100 °C; accepted: a "
                 "temperature from 0 to 100 °C"},
        TRefusal{"start_does_not_span", "10,charge,2,45\n", {"--start", "start.csv"}, "time_h,1.0,2.4\n0,20,40\n", 65,
                 "thermocline cycle: start.csv: line 2: the readings do not span the tank; accepted: readings at or below "
                 "0.250 m and at or above 2.250 m"},
        TRefusal{"negative_u_value", "10,charge,2,45\n", {"--u-value", "-1"}, nullptr, 64,
                 "thermocline cycle: --u-value -1: accepted: a U-value of 0 W/m²K or more"},
        TRefusal{"other_inlet_without_size", "10,charge,2,45\n", {"--other-inlet", "slot:0.1"}, nullptr, 64,
                 "thermocline cycle: --other-inlet slot:0.1: accepted: pipe:DIAMETER or slot:HEIGHTxWIDTH, in m above 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Under a Japanese locale the refusal speaks Japanese; the exit status and what is written stay.
TEST(CycleCommand, RefusalSpeaksTheUsersLanguage)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseExample);
    folder.Write("cycle.csv", "10,charge,2,45\n0,idle,,\n");
    QProcessEnvironment japanese = QProcessEnvironment::systemEnvironment();
    japanese.insert("LC_ALL", "ja_JP.UTF-8");
    const TProgramRun run = RunProgram(folder.Path(), {"cycle", "cycle.csv", "-o", "profile.csv"}, japanese);
    EXPECT_EQ(run.ExitCode, 65);
    ASSERT_EQ(run.Err.size(), 1u) << run.ErrBytes;
    EXPECT_EQ(run.Err[0], "thermocline cycle: cycle.csv: 2 行 1 番目のセル: 「0」: 時間が 0 以下です。使えるのは 0 より大きい時間 (h)");
    EXPECT_FALSE(folder.Has("profile.csv"));
}

// SIGINT or SIGTERM end the cycle after its current step: nothing written, exit 128 + the signal.
// A year on 1000 nodes takes far longer than the program's start up to its handler.
struct TStopSignal {
    const char* Name;
    int Signal;
    int ExitCode;
};

void PrintTo(const TStopSignal& c, std::ostream* os) { *os << c.Name; }

class CycleCommandStops : public testing::TestWithParam<TStopSignal> {};

TEST_P(CycleCommandStops, WritesNothing)
{
    TTestFolder folder;
    folder.Write("ts.dat", "0 1000 6000\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                           "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n");
    folder.Write("cycle.csv", kExampleDay);
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    program.start(QStringLiteral(THERMOCLINE_PROGRAM), {"cycle", "cycle.csv", "--days", "365", "-o", "profile.csv", "--outlet", "outlet.csv"});
    ASSERT_TRUE(program.waitForStarted());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!CatchesSignal(program.processId(), GetParam().Signal) && std::chrono::steady_clock::now() < giveUp)
        QThread::msleep(10);
    ASSERT_TRUE(CatchesSignal(program.processId(), GetParam().Signal)) << "the cycle never put its handler in place";
    ::kill(static_cast<pid_t>(program.processId()), GetParam().Signal);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the cycle stops itself; the signal does not end it";
    EXPECT_EQ(program.exitCode(), GetParam().ExitCode);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "thermocline cycle: cancelled; nothing written\n");
    EXPECT_FALSE(folder.Has("profile.csv"));
    EXPECT_FALSE(folder.Has("outlet.csv"));
}

INSTANTIATE_TEST_SUITE_P(Signals, CycleCommandStops,
                         testing::Values(TStopSignal{"Interrupt", SIGINT, 130}, TStopSignal{"Terminate", SIGTERM, 143}),
                         [](const auto& info) { return std::string(info.param.Name); });
