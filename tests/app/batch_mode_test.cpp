// The built program run as a separate process in a folder of its own: batch mode, help, usage
// errors and the start without a display.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <csignal>
#include <iterator>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "program_run.h"
#include "wording/ui_language.h"

namespace {

using ProgramRun = TProgramRun;

std::vector<std::string> LinesOf(const QByteArray& bytes) { return OutputLines(bytes); }

// The whole-run pipe example (100 and 1000 divisions, 10 -> 40 °C, limit 20 °C, 3.6 m³/h, 2 m,
// 0.05 m pipe) as ts.dat. The window shows the diffusivity with four decimals, so 0.00036 m²/h
// would run as 0.0004; 0.0004 m²/h in 9 m³ gives the example's K of 0.4 and survives the display.
const std::string kPipeExampleTsDat =
    "0 100 1000\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";

class BatchModeTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "thermocline-batch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void WriteFile(const std::string& name, const std::string& content) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    ProgramRun Run(const QStringList& arguments, std::optional<QProcessEnvironment> environment = {}) const
    {
        return RunProgram(folder_, arguments, std::move(environment));
    }

    std::filesystem::path folder_;
};

}  // namespace

// The reference run against its golden files (tests/golden/pipe_reference, README.md there):
// ts.out, ondo.out, ts.dat and stdout byte for byte, nothing on stderr.
TEST_F(BatchModeTest, ReferenceRunWritesTheGoldenFilesByteForByte)
{
    const std::filesystem::path golden = THERMOCLINE_GOLDEN_DIR "/pipe_reference";
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    WriteFile("ts.dat", read(golden / "ts.dat"));
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder_.string()));
    program.start(QStringLiteral(THERMOCLINE_PROGRAM), {"--batch"});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), read(golden / "batch_stdout.txt"));
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    for (const char* name : {"ts.out", "ondo.out", "ts.dat"}) EXPECT_EQ(read(folder_ / name), read(golden / name)) << name;
}

// A batch run with --csv on the ts.dat of each golden run folder (its README.md says how the files
// were made and checked): the result files, ts.dat, both CSV tables and stdout byte for byte.
class BatchGoldenTest : public BatchModeTest, public testing::WithParamInterface<const char*> {};

TEST_P(BatchGoldenTest, CsvRunWritesTheGoldenFilesByteForByte)
{
    const std::filesystem::path golden = std::filesystem::path(THERMOCLINE_GOLDEN_DIR) / GetParam();
    WriteFile("ts.dat", ReadGolden(golden / "ts.dat"));
    const ProgramRun run = Run({"--batch", "--csv", "run.csv"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.OutBytes, ReadGolden(golden / "batch_stdout.txt"));
    EXPECT_EQ(run.ErrBytes, "");
    for (const char* name : {"ts.out", "ondo.out", "ts.dat", "run.csv", "run_figures.csv"})
        EXPECT_EQ(ReadBytes(folder_ / name), ReadGolden(golden / name)) << name;
}

// The pipe reference passes the limit; the slot example never does, so its table leaves the limit
// columns empty and fills the weir width.
INSTANTIATE_TEST_SUITE_P(Runs, BatchGoldenTest, testing::Values("pipe_reference", "slot_example"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The whole help, byte for byte (tests/golden/help/README.md), whatever the language.
TEST_F(BatchModeTest, HelpIsTheGoldenText)
{
    const ProgramRun run = Run({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.OutBytes, ReadGolden(THERMOCLINE_GOLDEN_DIR "/help/help.txt"));
    EXPECT_EQ(run.ErrBytes, "");
}

TEST_F(BatchModeTest, CompletedRunPrintsEveryMemoLineAndSavesTheChart)
{
    WriteFile("ts.dat", kPipeExampleTsDat);
    const ProgramRun run = Run({"--batch", "--chart", "chart.png"});

    EXPECT_EQ(run.ExitCode, 0);
    // The whole-run example: Ar_in 0.014094067, K 0.40000004, Qs 0.93016, Eta1 0.91420, Eta2 0.92891.
    EXPECT_EQ(run.Out, (std::vector<std::string>{"計算開始", "Ar_in: 0.014", "K    : 0.400", "  ↓  ", "Qs   : 0.930",
                                                 "Eta1 : 0.914", "Eta2 : 0.929", "計算終了"}));
    EXPECT_EQ(run.Err, std::vector<std::string>{});
    for (const char* name : {"ts.out", "ondo.out", "ts.dat"}) EXPECT_TRUE(std::filesystem::exists(folder_ / name)) << name;

    const QImage chart(QString::fromStdString((folder_ / "chart.png").string()));
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(chart.size(), QSize(574, 584));
    EXPECT_EQ(chart.pixelColor(210, 270), QColor(0, 255, 255)) << "inside the aqua chart box";
}

namespace {

struct BatchCase {
    const char* Name;
    std::optional<std::string> TsDat;
    bool TsOutBlocked;  // a folder named ts.out stands in the way
    int ExitCode;
    std::vector<std::string> Out;
    std::vector<std::string> Err;
};

void PrintTo(const BatchCase& row, std::ostream* out) { *out << row.Name; }

const std::string kMissingFileLine = "データファイル ts.dat をカレントドライブにおいて実行してください。";
const std::string kDivisionLimitLine = "槽分割数が上限1000を越えています。";

const BatchCase kBatchCases[] = {
    // Without ts.dat the edits stay empty and the run fails on Edit1.
    {"ErrorReport", std::nullopt, false, 1, {kMissingFileLine, "計算開始"}, {"'' は整数ではありません."}},
    // 1001 divisions: the limit line at start-up and again in the refused run.
    {"RefusedAboveTheLimit", "0 1001 1000\n10 40 20 3.6\n9 2 0.05 0\n0.0004\n", false, 2,
     {kDivisionLimitLine, "計算開始", kDivisionLimitLine, "計算終了"}, {}},
    {"RefusedNegative", "0 -3 1000\n10 40 20 3.6\n9 2 0.05 0\n0.0004\n", false, 2,
     {"計算開始", "槽分割数は1以上にしてください。", "計算終了"}, {}},
    {"FileNotWritten", kPipeExampleTsDat, true, 3,
     {"計算開始", "Ar_in: 0.014", "K    : 0.400", "  ↓  ", "Qs   : 0.930", "Eta1 : 0.914", "Eta2 : 0.929",
      "File not found", "計算終了"},
     {}},
};

}  // namespace

class BatchExitTest : public BatchModeTest, public testing::WithParamInterface<BatchCase> {};

TEST_P(BatchExitTest, ExitStatusTellsHowTheRunEnded)
{
    const BatchCase& batch = GetParam();
    if (batch.TsDat) WriteFile("ts.dat", *batch.TsDat);
    if (batch.TsOutBlocked) std::filesystem::create_directory(folder_ / "ts.out");
    const ProgramRun run = Run({"--batch"});
    EXPECT_EQ(run.ExitCode, batch.ExitCode);
    EXPECT_EQ(run.Out, batch.Out);
    EXPECT_EQ(run.Err, batch.Err);
}

INSTANTIATE_TEST_SUITE_P(Endings, BatchExitTest, testing::ValuesIn(kBatchCases),
                         [](const testing::TestParamInfo<BatchCase>& info) { return info.param.Name; });

TEST_F(BatchModeTest, HelpExplainsBothModes)
{
    const ProgramRun run = Run({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    std::string text;
    for (const std::string& line : run.Out) text += line + "\n";
    EXPECT_NE(text.find("--batch"), std::string::npos);
    EXPECT_NE(text.find("--chart"), std::string::npos);
    EXPECT_NE(text.find("window"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "ts.dat")) << "help runs nothing";
}

TEST_F(BatchModeTest, UnknownArgumentIsNamedBeforeTheUsageLine)
{
    const ProgramRun run = Run({"--fast"});
    EXPECT_EQ(run.ExitCode, 64);
    ASSERT_EQ(run.Err.size(), 2u);
    EXPECT_EQ(run.Err[0], "thermocline: unknown option --fast");
    EXPECT_EQ(run.Err[1].rfind("usage:", 0), 0u) << run.Err[1];
    EXPECT_TRUE(run.Out.empty());
}

TEST_F(BatchModeTest, WindowModeWithoutDisplayPointsToBatch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
    const ProgramRun run = Run({}, environment);
    EXPECT_NE(run.ExitCode, 0);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_NE(run.Err[0].find("--batch"), std::string::npos) << run.Err[0];
    EXPECT_NE(run.Err[0].find("display"), std::string::npos) << run.Err[0];
}

namespace {

// 1000 tank and 10 000 000 time divisions: hours of stepping.
const std::string kEndlessTsDat =
    "0 1000 10000000\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";
const std::string kOldTsOut = " 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000\r\n";
const std::string kOldOndoOut = "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\r\n";

struct StopSignal {
    const char* Name;
    int Signal;
    int ExitCode;
};

void PrintTo(const StopSignal& row, std::ostream* out) { *out << row.Name; }

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class BatchSignalTest : public BatchModeTest, public testing::WithParamInterface<StopSignal> {};

// The signal comes while the model steps: the run stops after its step, says so, writes nothing.
TEST_P(BatchSignalTest, SignalCancelsTheRunAndLeavesEveryFile)
{
    WriteFile("ts.dat", kEndlessTsDat);
    WriteFile("ts.out", kOldTsOut);
    WriteFile("ondo.out", kOldOndoOut);
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder_.string()));
    program.start(QStringLiteral(THERMOCLINE_PROGRAM), {QStringLiteral("--batch")});
    QByteArray out;
    while (!out.contains("↓") && program.waitForReadyRead(30000)) out += program.readAllStandardOutput();
    ASSERT_TRUE(out.contains("↓")) << "the model never started";
    ::kill(static_cast<pid_t>(program.processId()), GetParam().Signal);
    ASSERT_TRUE(program.waitForFinished(30000));
    out += program.readAllStandardOutput();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), GetParam().ExitCode);
    EXPECT_EQ(LinesOf(out), (std::vector<std::string>{"計算開始", "Ar_in: 0.014", "K    : 0.400", "  ↓  ", "計算中止"}));
    EXPECT_EQ(LinesOf(program.readAllStandardError()), std::vector<std::string>{});
    EXPECT_EQ(ReadWhole(folder_ / "ts.dat"), kEndlessTsDat);
    EXPECT_EQ(ReadWhole(folder_ / "ts.out"), kOldTsOut);
    EXPECT_EQ(ReadWhole(folder_ / "ondo.out"), kOldOndoOut);
}

INSTANTIATE_TEST_SUITE_P(Signals, BatchSignalTest,
                         testing::Values(StopSignal{"Interrupt", SIGINT, 130}, StopSignal{"Terminate", SIGTERM, 143}),
                         [](const testing::TestParamInfo<StopSignal>& info) { return info.param.Name; });

TEST_F(BatchModeTest, CsvOptionSavesBothTablesAndChangesNothingElse)
{
    WriteFile("ts.dat", kPipeExampleTsDat);
    const ProgramRun run = Run({"--batch", "--csv", "run.csv"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, (std::vector<std::string>{"計算開始", "Ar_in: 0.014", "K    : 0.400", "  ↓  ", "Qs   : 0.930",
                                                 "Eta1 : 0.914", "Eta2 : 0.929", "計算終了"}));
    EXPECT_EQ(run.Err, std::vector<std::string>{});
    const std::string profiles = ReadWhole(folder_ / "run.csv");
    EXPECT_EQ(profiles.substr(0, profiles.find("\r\n")),
              "node,height_m,T_t0.2_degC,T_t0.4_degC,T_t0.6_degC,T_t0.8_degC,T_t1.0_degC,T_limit_degC");
    EXPECT_EQ(std::count(profiles.begin(), profiles.end(), '\n'), 102) << "a header and 101 entries";
    const std::string figures = ReadWhole(folder_ / "run_figures.csv");
    EXPECT_NE(figures.find("\r\npipe,100,1000,10,40,20,3.6,9,2,0.05,,0.0004,"), std::string::npos) << figures;
}

TEST_F(BatchModeTest, CsvThatCannotBeWrittenEndsWithStatus3)
{
    WriteFile("ts.dat", kPipeExampleTsDat);
    const ProgramRun run = Run({"--batch", "--csv", "absent/run.csv"});
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_EQ(run.Err, std::vector<std::string>{"The results could not be saved as absent/run.csv."});
}

TEST_F(BatchModeTest, HelpTellsOfCsvAndCancelling)
{
    const ProgramRun run = Run({"--help"});
    std::string text;
    for (const std::string& line : run.Out) text += line + "\n";
    EXPECT_NE(text.find("--csv FILE"), std::string::npos);
    EXPECT_NE(text.find("SIGINT"), std::string::npos);
    EXPECT_NE(text.find("130"), std::string::npos);
}

// A case folder named on the command line is where ts.dat is read and the files go; the report
// is an A4 page with the run's figures and inputs in the user's language, its plot drawn as text
// and vectors, and an appendix page with the solver's numbers; the IPA faces embedded.
TEST_F(BatchModeTest, CaseFolderRunWritesThereAndItsReport)
{
    std::filesystem::create_directory(folder_ / "caseB");
    WriteFile("caseB/ts.dat", kPipeExampleTsDat);
    const ProgramRun run = Run({"--batch", "--report", "report.pdf", "caseB"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* name : {"ts.out", "ondo.out"}) {
        EXPECT_TRUE(std::filesystem::exists(folder_ / "caseB" / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
    }
    ASSERT_TRUE(std::filesystem::exists(folder_ / "report.pdf"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString((folder_ / "report.pdf").string()), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(page.count(QChar('\f')), 2) << "the page and its appendix";
    const bool japanese = UiLanguage() == TUiLanguage::Japanese;
    for (const char* expected : {"caseB", "thermocline ", "Ar_in", "0.014", "Qs", "0.930", "Eta1", "0.914", "Eta2", "0.929",
                                 japanese ? "流量" : "Flow rate", "3.600 m³/h", "0.0004 m²/h", "t* = 0.2",
                                 japanese ? "槽底からの高さ [m]" : "Height above the floor [m]", japanese ? "温度 [℃]" : "Temperature [°C]",
                                 japanese ? "付録" : "Appendix", "dt ", "dz "})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {QString::fromStdString((folder_ / "report.pdf").string())});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString table = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(table.contains(QStringLiteral("IPAPGothic"))) << table.toStdString();
    for (const QString& line : table.split('\n')) {
        if (line.contains(QStringLiteral("IPA"))) {
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
        }
    }
}
