// The program's arguments.
#include <vector>

#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

// One row of the parameterised test: a name, the arguments after the program's name, and the mode
// and chart file the parser must return for them.
struct ArgumentsCase {
    const char* Name;
    std::vector<const char*> Arguments;
    TProgramMode Mode;
    std::string ChartFile;
};

// gtest calls this overload when it prints a failing row, so the report shows the row's name
// instead of the row's raw bytes.
void PrintTo(const ArgumentsCase& row, std::ostream* out) { *out << row.Name; }

// The rows pin down the parser's precedence. --help and --version win over --batch and --check
// whatever their order. --chart needs --batch. --check must stand alone. Each flag may appear
// once. sweep counts only as the first argument. --chart takes its file after a space or after
// "=". Every refused row expects an empty chart file.
const ArgumentsCase kArgumentsCases[] = {
    {"None", {}, TProgramMode::Window, ""},
    {"Batch", {"--batch"}, TProgramMode::Batch, ""},
    {"BatchWithChart", {"--batch", "--chart", "run.png"}, TProgramMode::Batch, "run.png"},
    {"ChartBeforeBatch", {"--chart", "run.png", "--batch"}, TProgramMode::Batch, "run.png"},
    {"Help", {"--help"}, TProgramMode::Help, ""},
    {"HelpWinsOverBatch", {"--batch", "--help"}, TProgramMode::Help, ""},
    {"Version", {"--version"}, TProgramMode::Version, ""},
    {"VersionWinsOverBatch", {"--batch", "--version"}, TProgramMode::Version, ""},
    {"Desktop", {"--desktop"}, TProgramMode::Window, ""},
    {"DesktopBatch", {"--desktop", "--batch", "--chart", "run.png"}, TProgramMode::Batch, "run.png"},
    {"DesktopTwice", {"--desktop", "--desktop"}, TProgramMode::BadUsage, ""},
    {"ChartWithoutBatch", {"--chart", "run.png"}, TProgramMode::BadUsage, ""},
    {"ChartWithoutFile", {"--batch", "--chart"}, TProgramMode::BadUsage, ""},
    {"Unknown", {"--fast"}, TProgramMode::BadUsage, ""},
    {"StrayWord", {"--batch", "ts.dat"}, TProgramMode::BadUsage, ""},
    {"Check", {"--check"}, TProgramMode::Check, ""},
    {"CheckTwice", {"--check", "--check"}, TProgramMode::BadUsage, ""},
    {"CheckWithBatch", {"--check", "--batch"}, TProgramMode::BadUsage, ""},
    {"CheckWithChart", {"--check", "--chart", "run.png"}, TProgramMode::BadUsage, ""},
    {"HelpWinsOverCheck", {"--check", "--help"}, TProgramMode::Help, ""},
    {"BatchTwice", {"--batch", "--batch"}, TProgramMode::BadUsage, ""},
    {"ChartTwice", {"--batch", "--chart", "a.png", "--chart", "b.png"}, TProgramMode::BadUsage, ""},
    {"ChartWithEquals", {"--batch", "--chart=run.png"}, TProgramMode::Batch, "run.png"},
    {"SweepFirst", {"sweep", "--vary", "FlowRate=1,2"}, TProgramMode::Sweep, ""},
    {"SweepLater", {"--batch", "sweep"}, TProgramMode::BadUsage, ""},
};

}  // namespace

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, ArgumentsChooseTheMode)
{
    // argv[0] holds the program's name, as main receives it, so a row's arguments start at
    // argv[1]. The empty "None" row therefore gives an argc of 1.
    std::vector<const char*> argv = {"thermocline"};
    argv.insert(argv.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const TCommandLine command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.Mode, GetParam().Mode);
    EXPECT_EQ(command.ChartFile, GetParam().ChartFile);
}

// The lambda turns each row's Name into the test's suffix, for example
// Arguments/CommandLineTest.ArgumentsChooseTheMode/HelpWinsOverBatch. gtest requires these names
// to be unique and to use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(kArgumentsCases),
                         [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.Name; });

TEST(CommandLine, CsvGoesWithBatch)
{
    // The argc passed below is written by hand to match each array's length: 6 here, then 3, 3 and
    // 6. Adding an argument means changing its count too.
    const char* batch[] = {"thermocline", "--batch", "--csv", "run.csv", "--chart", "run.png"};
    const TCommandLine command = ParseCommandLine(6, batch);
    EXPECT_EQ(command.Mode, TProgramMode::Batch);
    EXPECT_EQ(command.CsvFile, "run.csv");
    EXPECT_EQ(command.ChartFile, "run.png");

    const char* alone[] = {"thermocline", "--csv", "run.csv"};
    EXPECT_EQ(ParseCommandLine(3, alone).Mode, TProgramMode::BadUsage);
    const char* noFile[] = {"thermocline", "--batch", "--csv"};
    EXPECT_EQ(ParseCommandLine(3, noFile).Mode, TProgramMode::BadUsage);
    const char* twice[] = {"thermocline", "--batch", "--csv", "a.csv", "--csv", "b.csv"};
    EXPECT_EQ(ParseCommandLine(6, twice).Mode, TProgramMode::BadUsage);
}

TEST(CommandLineDesktopTest, OnlyDesktopChoosesTheDesktopFolder)
{
    // Only --desktop sets DesktopFolder; --batch on its own leaves it false.
    const std::vector<const char*> desktop = {"thermocline", "--batch", "--desktop"};
    EXPECT_TRUE(ParseCommandLine(static_cast<int>(desktop.size()), desktop.data()).DesktopFolder);
    const std::vector<const char*> batch = {"thermocline", "--batch"};
    EXPECT_FALSE(ParseCommandLine(static_cast<int>(batch.size()), batch.data()).DesktopFolder);
}

// A command line that cannot be used gets one line naming the argument at fault, and the flag
// it most likely meant.
TEST(CommandLine, BadArgumentsAreNamed)
{
    // Each row pairs arguments with the exact one-line problem the parser must report. A guess
    // follows an unknown flag when it lies close to a known one, as with --chrt and --chart, while
    // --frobnicate gets no guess. After "--", every argument is unexpected, even one that is a
    // flag.
    const std::pair<std::vector<const char*>, const char*> rows[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--chrt", "run.png"}, "unknown option --chrt (did you mean --chart?)"},
        {{"--batch", "--chec"}, "unknown option --chec (did you mean --check?)"},
        {{"--bacth"}, "unknown option --bacth (did you mean --batch?)"},
        {{"--batch", "ts.dat"}, "unexpected argument ts.dat"},
        {{"--", "ts.dat"}, "unexpected argument ts.dat"},
        {{"--", "--batch"}, "unexpected argument --batch"},
        {{"--batch", "sweep"}, "sweep comes first: thermocline sweep ..."},
        {{"--batch", "--chart"}, "--chart needs a FILE"},
        {{"--batch", "--batch"}, "--batch given more than once"},
        {{"--batch=0"}, "--batch takes no value"},
        {{"--csv", "run.csv"}, "--csv goes with --batch"},
        {{"--check", "--desktop"}, "--check goes alone, not with --desktop"},
    };
    for (const auto& [arguments, problem] : rows) {
        std::vector<const char*> argv = {"thermocline"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const TCommandLine command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        // The expected problem is streamed into a failing mode check so that the message names the
        // row that broke.
        EXPECT_EQ(command.Mode, TProgramMode::BadUsage) << problem;
        EXPECT_EQ(command.Problem, problem);
    }
    // A usable command line leaves Problem empty.
    const char* fine[] = {"thermocline", "--batch"};
    EXPECT_EQ(ParseCommandLine(2, fine).Problem, "");
}
