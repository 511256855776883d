// thermocline --check run as a separate process in a folder of its own, without a display: the
// key: value lines, the exit status, and that it writes nothing.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "program_run.h"

namespace {

struct CheckRun : TProgramRun {
    bool HasLine(const std::string& line) const { return std::find(Out.begin(), Out.end(), line) != Out.end(); }
    std::optional<std::string> Value(const std::string& key) const
    {
        for (const std::string& line : Out)
            if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
        return std::nullopt;
    }
};

class CheckModeTest : public testing::Test {
protected:
    void WriteTsDat(const std::string& content) const { temp_.Write("ts.dat", content); }
    std::string ReadTsDat() const { return temp_.Read("ts.dat"); }

    // Without any display: the check needs none.
    CheckRun Run(const QStringList& arguments = {QStringLiteral("--check")}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
        if (!locale_.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), locale_);
        return {RunProgram(folder_, arguments, environment)};
    }

    QString locale_;  // LC_ALL for the program; empty: the test's own

    TTestFolder temp_;
    const std::filesystem::path& folder_ = temp_.Path();
};

// examples/ts.dat: 1000 tank and 6000 time divisions, 15 -> 45 °C, 2 m³/h into 20 m³, 2.5 m deep,
// 0.1 m pipe, 0.0005 m²/h: Co 1/6, d 2/15, Pe 1.25.
const std::string kExampleTsDat =
    "0 1000 6000\r\n15.000000 45.000000 25.000000 2.000000\r\n20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n";

}  // namespace

TEST_F(CheckModeTest, ExampleIsFine)
{
    WriteTsDat(kExampleTsDat);
    const CheckRun run = Run();
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.empty());
    EXPECT_EQ(run.Value("tank_divisions"), "1000");
    EXPECT_EQ(run.Value("time_divisions"), "6000");
    EXPECT_EQ(run.Value("k"), "0.5");
    EXPECT_EQ(run.Value("depth_ratio"), "25");
    EXPECT_EQ(run.Value("courant"), "0.166667");
    EXPECT_EQ(run.Value("diffusion_number"), "0.133333");
    EXPECT_EQ(run.Value("cell_peclet"), "1.25");
    EXPECT_EQ(run.Value("verdict"), "fine");
    EXPECT_EQ(run.Value("finding"), "stable and resolved");
    EXPECT_EQ(run.Value("growth"), "×1.00 over the run");
    EXPECT_FALSE(run.Value("remedy"));
    // Every line is a key and a value.
    for (const std::string& line : run.Out) EXPECT_NE(line.find(": "), std::string::npos) << line;
}

// The former example as the window shows it: 0.00054 m²/h in ts.dat runs as 0.0005. The check
// reads it the same way, and nothing is run or written.
// The words for people follow the locale; the keys, the verdict and the numbers do not.
TEST_F(CheckModeTest, FindingReasonAndRemedySpeakTheUsersLanguage)
{
    WriteTsDat("0 1000 600\r\n15.000000 45.000000 25.000000 2.000000\r\n20.000000 2.500000 0.100000 1.000000\r\n"
               "0.000500\r\n");
    struct Row {
        const char* Locale;
        const char* Finding;
        const char* RemedyLabel;
    };
    for (const Row& row : {Row{"C.UTF-8", "unstable: the run overflows", "TimeDivisions"},
                           Row{"ja_JP.UTF-8", "不安定: 計算があふれる", "時間分割数"}}) {
        SCOPED_TRACE(row.Locale);
        locale_ = QString::fromLatin1(row.Locale);
        const CheckRun run = Run();
        EXPECT_EQ(run.ExitCode, 5);
        EXPECT_EQ(run.Value("verdict"), "will fail");
        EXPECT_EQ(run.Value("finding"), row.Finding);
        ASSERT_TRUE(run.Value("remedy"));
        EXPECT_NE(run.Value("remedy")->find(row.RemedyLabel), std::string::npos) << *run.Value("remedy");
        EXPECT_EQ(run.Value("remedy_time_divisions"), "4266");
        EXPECT_EQ(run.Value("tank_divisions"), "1000");
    }
}

TEST_F(CheckModeTest, ReadsAsTheWindowShowsAndWritesNothing)
{
    const std::string tsDat =
        "0 100 1000\r\n5.000000 15.000000 6.000000 36.000000\r\n500.000000 10.000000 0.200000 1.000000\r\n0.000540\r\n";
    WriteTsDat(tsDat);
    const CheckRun run = Run();
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_EQ(run.Value("diffusivity_m2_per_h"), "0.0005");
    EXPECT_EQ(run.Value("verdict"), "caution");
    EXPECT_EQ(run.Value("finding"), "oscillations likely near steep fronts");
    EXPECT_EQ(run.Value("cell_peclet"), "144");  // 50 · 0.5 / K, K = 0.0005·500/(0.04·36) = 0.1736
    ASSERT_TRUE(run.Value("remedy"));
    EXPECT_NE(run.Value("remedy")->find("1000"), std::string::npos);
    EXPECT_EQ(ReadTsDat(), tsDat);
    for (const char* name : {"ts.out", "ondo.out"}) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
}

namespace {

struct CheckCase {
    const char* Name;
    std::optional<std::string> TsDat;
    int ExitCode;
    std::vector<std::string> Lines;  // lines stdout must hold
    std::vector<std::string> Err;
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.Name; }

const CheckCase kCheckCases[] = {
    {"WillOverflow", "0 1000 1000\r\n15 45 25 2\r\n20 2.5 0.1 1\r\n0.0005\r\n", 5,
     {"verdict: will fail", "finding: unstable: the run overflows"}, {}},
    {"NoWeir", "1 100 1000\r\n15 45 25 2\r\n20 2.5 0.1 0\r\n0.0005\r\n", 5,
     {"verdict: will fail", "reason: WeirWidth is 0: the inlet velocity divides by it"}, {}},
    {"Refused", "0 1001 1000\r\n15 45 25 2\r\n20 2.5 0.1 1\r\n0.0005\r\n", 5,
     {"verdict: will fail", "finding: the run is refused"}, {}},
    // The slot example of the inlet figures: its run completes with θ from −0.015 to 0.993.
    {"SlotExampleIsUnreliableNotFailing", "1 200 500\r\n15 5 8 18\r\n50 4 0.1 0.5\r\n0.0005\r\n", 4,
     {"verdict: caution", "finding: unreliable: the profile oscillates"}, {}},
    // A reading that stops before the twelfth number is named where it stopped, not judged.
    {"LetterInLineThree", "0 100 1000\r\n15 45 25 2\r\n20 2.5 abc 1\r\n0.0005\r\n", 1, {},
     {"ts.dat cannot be read as it stands: the reading stopped at line 3, at 'abc 1', before the 10th number "
      "(InletSize)"}},
    {"LetterInLineOne", "0 1o0 1000\r\n15 45 25 2\r\n20 2.5 0.1 1\r\n0.0005\r\n", 1, {},
     {"ts.dat cannot be read as it stands: the reading stopped at line 1, at 'o0 1000', before the 3rd number "
      "(TimeDivisions)"}},
    {"BrokenExponentInLineTwo", "0 100 1000\r\n15 45 25 2e+x\r\n20 2.5 0.1 1\r\n0.0005\r\n", 1, {},
     {"ts.dat cannot be read as it stands: the reading stopped at line 2, at '2e+x', before the 7th number "
      "(FlowRate)"}},
    {"EndsBeforeTheDiffusivity", "0 100 1000\r\n15 45 25 2\r\n20 2.5 0.1 1\r\n", 1, {},
     {"ts.dat cannot be read as it stands: the file ends at line 4, before the 12th number (Diffusivity)"}},
    {"MissingFile", std::nullopt, 1, {}, {"データファイル ts.dat をカレントドライブにおいて実行してください。"}},
    {"BeyondTheSingleRange", "0 100 1000\r\n15 45 25 2\r\n1e39 2.5 0.1 1\r\n0.0005\r\n", 1, {},
     {"'INF' は浮動小数点ではありません."}},
};

}  // namespace

class CheckExitTest : public CheckModeTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckExitTest, ExitStatusFollowsTheVerdict)
{
    const CheckCase& c = GetParam();
    if (c.TsDat) WriteTsDat(*c.TsDat);
    const CheckRun run = Run();
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    for (const std::string& line : c.Lines) EXPECT_TRUE(run.HasLine(line)) << line;
    EXPECT_EQ(run.Err, c.Err);
    if (c.ExitCode == 1) {
        EXPECT_TRUE(run.Out.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, CheckExitTest, testing::ValuesIn(kCheckCases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.Name; });

namespace {

// A golden case folder under tests/golden/check, its stdout in one language and the exit status
// (tests/golden/check/README.md says how they were made and checked).
struct GoldenCheck {
    const char* Name;
    const char* Case;
    const char* Locale;
    const char* Stdout;
    int ExitCode;
};

void PrintTo(const GoldenCheck& row, std::ostream* out) { *out << row.Name; }

const GoldenCheck kGoldenChecks[] = {
    {"FineInEnglish", "fine", "C.UTF-8", "stdout_en.txt", 0},
    {"FineInJapanese", "fine", "ja_JP.UTF-8", "stdout_ja.txt", 0},
    {"CautionInEnglish", "caution", "C.UTF-8", "stdout_en.txt", 4},
    {"CautionInJapanese", "caution", "ja_JP.UTF-8", "stdout_ja.txt", 4},
    {"WillFailInEnglish", "will_fail", "C.UTF-8", "stdout_en.txt", 5},
    {"WillFailInJapanese", "will_fail", "ja_JP.UTF-8", "stdout_ja.txt", 5},
};

}  // namespace

class CheckGoldenTest : public CheckModeTest, public testing::WithParamInterface<GoldenCheck> {};

// The case folder is named on the command line: the check reads its ts.dat there and writes nothing.
TEST_P(CheckGoldenTest, StdoutIsTheGoldenText)
{
    const GoldenCheck& c = GetParam();
    const std::filesystem::path golden = std::filesystem::path(THERMOCLINE_GOLDEN_DIR) / "check" / c.Case;
    locale_ = QString::fromLatin1(c.Locale);
    const CheckRun run = Run({QStringLiteral("--check"), QString::fromStdString(golden.string())});
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_EQ(run.OutBytes, ReadGolden(golden / c.Stdout));
    EXPECT_EQ(run.ErrBytes, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckGoldenTest, testing::ValuesIn(kGoldenChecks),
                         [](const testing::TestParamInfo<GoldenCheck>& info) { return info.param.Name; });

TEST_F(CheckModeTest, HelpListsItAndBatchDoesNotTakeIt)
{
    const CheckRun help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    bool listed = false;
    for (const std::string& line : help.Out) listed |= line.find("--check") != std::string::npos;
    EXPECT_TRUE(listed);

    const CheckRun both = Run({QStringLiteral("--check"), QStringLiteral("--batch")});
    EXPECT_EQ(both.ExitCode, 64);
    ASSERT_FALSE(both.Err.empty());
    EXPECT_EQ(both.Err[0], "thermocline: --check goes alone, not with --batch");
}

// Whatever the mode, an argument it cannot use is named on a line of its own before the usage line.
TEST_F(CheckModeTest, BadArgumentsNamedBeforeTheUsageLine)
{
    const std::pair<QStringList, std::string> rows[] = {
        {{"--chrt", "run.png"}, "thermocline: unknown option --chrt (did you mean --chart?)"},
        {{"--batch", "--frobnicate"}, "thermocline: unknown option --frobnicate"},
        {{"--check", "ts.dat"}, "thermocline: unexpected argument ts.dat"},
        {{"--desktop", "--csv"}, "thermocline: --csv needs a FILE"},
    };
    for (const auto& [arguments, line] : rows) {
        const CheckRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 64) << line;
        ASSERT_EQ(run.Err.size(), 2u) << line;
        EXPECT_EQ(run.Err[0], line);
        EXPECT_EQ(run.Err[1].rfind("usage: thermocline", 0), 0u) << run.Err[1];
        EXPECT_TRUE(run.Out.empty());
    }
}
