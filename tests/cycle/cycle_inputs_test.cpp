// What a cycle refuses before it runs, each with its line and cell (the words, with what would be
// accepted, are the wording module's: tests/wording, and the command's tests/app/cycle_command_test):
// the schedule, the start profile and the settings.
#include <string>

#include <gtest/gtest.h>

#include "cycle/cycle_settings.h"
#include "cycle/schedule_csv.h"
#include "cycle/start_profile.h"

namespace {

// One schedule text the parser must refuse, with the fault, the file line and the cell it must
// name. Cells count from 1 (duration 1, direction 2, flow 3, temperature 4). A fault about the
// whole file, such as having no phase, names cell 0.
struct TScheduleCase {
    const char* Name;
    const char* Text;
    TScheduleFault Fault;
    int Line;
    int Cell;
    // Empty when the cell is absent or blank, as in the missing-flow and missing-temperature
    // cases.
    const char* CellText;  // the cell as the message shows it
};

// GoogleTest calls this overload to print the parameter in failure output, so a failing case shows
// only its name, not the raw struct bytes.
void PrintTo(const TScheduleCase& c, std::ostream* os) { *os << c.Name; }

class ScheduleRefused : public testing::TestWithParam<TScheduleCase> {};

// FAIL() returns from the test body inside the try. Only EScheduleFile is caught, so any other
// exception escapes and GoogleTest reports it as an error of this case.
TEST_P(ScheduleRefused, NamesLineAndCell)
{
    const TScheduleCase& c = GetParam();
    try {
        ParseScheduleCsv(c.Text);
        FAIL() << "accepted";
    } catch (const EScheduleFile& error) {
        EXPECT_EQ(error.Fault, c.Fault);
        EXPECT_EQ(error.Line, c.Line);
        EXPECT_EQ(error.Cell, c.Cell);
        EXPECT_EQ(error.Text, c.CellText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadSchedules, ScheduleRefused,
    testing::Values(
        TScheduleCase{"no_rows", "duration_h,direction,flow_m3_per_h,inlet_temp_degC\r\n\r\n", TScheduleFault::NoPhase, 3, 0, ""},
        TScheduleCase{"empty_file", "", TScheduleFault::NoPhase, 1, 0, ""},
        TScheduleCase{"zero_duration", "10,charge,2,45\n0,idle,,\n", TScheduleFault::DurationNotPositive, 2, 1, "0"},
        TScheduleCase{"negative_duration", "-6,idle,,\n", TScheduleFault::DurationNotPositive, 1, 1, "-6"},
        TScheduleCase{"duration_no_number", "6h,idle,,\n", TScheduleFault::NoDuration, 1, 1, "6h"},
        TScheduleCase{"flow_on_idle", "6,idle,2,\n", TScheduleFault::FlowOnIdle, 1, 3, "2"},
        TScheduleCase{"temperature_on_idle", "6,idle,,20\n", TScheduleFault::FlowOnIdle, 1, 4, "20"},
        TScheduleCase{"no_flow_on_charge", "10,charge,,45\n", TScheduleFault::NoFlow, 1, 3, ""},
        TScheduleCase{"zero_flow_on_discharge", "8,discharge,0,15\n", TScheduleFault::FlowNotPositive, 1, 3, "0"},
        TScheduleCase{"unknown_direction", "10,charging,2,45\n", TScheduleFault::UnknownDirection, 1, 2, "charging"},
        TScheduleCase{"temperature_above_100", "10,charge,2,101\n", TScheduleFault::TemperatureOutOfRange, 1, 4, "101"},
        TScheduleCase{"temperature_below_0", "10,charge,2,-0.5\n", TScheduleFault::TemperatureOutOfRange, 1, 4, "-0.5"},
        TScheduleCase{"no_temperature", "10,charge,2\n", TScheduleFault::MissingCell, 1, 4, ""},
        TScheduleCase{"fifth_cell", "10,charge,2,45,x\n", TScheduleFault::CellBeyondRow, 1, 5, "x"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The three leading bytes are the byte order mark the test name speaks of. Line counts every file
// line, blank ones too: header 1, charge 2, idle 3, blank 4, discharge 5. The padded " discharge "
// shows that cells are trimmed before they are read.
TEST(ScheduleCsv, ReadsTheExampleDayWithHeaderBomAndCrLf)
{
    const TSchedule schedule = ParseScheduleCsv(
        "\xEF\xBB\xBF" "duration_h,direction,flow_m3_per_h,inlet_temp_degC\r\n10,charge,2,45\r\n6,idle\r\n\r\n8, discharge ,2.5,15\r\n");
    ASSERT_EQ(schedule.size(), 3u);
    EXPECT_EQ(schedule[0].Direction, TDirection::Charge);
    EXPECT_EQ(schedule[1].Direction, TDirection::Idle);
    EXPECT_EQ(schedule[1].Line, 3);
    EXPECT_EQ(schedule[2].Direction, TDirection::Discharge);
    EXPECT_EQ(schedule[2].FlowM3PerH, 2.5);
    EXPECT_EQ(schedule[2].Line, 5);
}

// The schedule the window saves reads back as the phases it was made from, numbers to the bit
// (0.1 and 1/3 have no short decimal of their own), an idle row with its two empty cells.
TEST(ScheduleCsv, WrittenScheduleReadsBackTheSame)
{
    // The fifth value of each phase is its Line, which the round trip does not compare. 0.1 and
    // 1/3 check that the written decimals parse back to the same doubles.
    const TSchedule written{{0.1, TDirection::Charge, 1.0 / 3, 44.5, 0}, {6, TDirection::Idle, 0, 0, 0},
                            {7.25, TDirection::Discharge, 2e-3, 0, 0}};
    const std::string text = ScheduleCsvText(written);
    // The idle row must be written with both trailing cells empty and CRLF endings, after a
    // preceding line.
    EXPECT_NE(text.find("\r\n6,idle,,\r\n"), std::string::npos) << text;
    const TSchedule read = ParseScheduleCsv(text);
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t p = 0; p < read.size(); ++p) {
        EXPECT_EQ(read[p].DurationHours, written[p].DurationHours) << p;
        EXPECT_EQ(read[p].Direction, written[p].Direction) << p;
        EXPECT_EQ(read[p].FlowM3PerH, written[p].FlowM3PerH) << p;
        EXPECT_EQ(read[p].InletTempDegC, written[p].InletTempDegC) << p;
    }
}

// A table's row is checked by the file's rules, its cells as they are: a comma inside a cell
// (a decimal comma) is no number there, and the fault stays in that cell.
TEST(ScheduleCsv, RowCellsAreCheckedAsTheFilesAre)
{
    // ReadScheduleRow takes the line number from its caller and the cells already split, so " 8 "
    // is trimmed here as in a file.
    EXPECT_EQ(ReadScheduleRow(3, {" 8 ", "discharge", "2.5", "15"}).FlowM3PerH, 2.5);
    try {
        ReadScheduleRow(2, {"8", "discharge", "2,5", "15"});
        ADD_FAILURE() << "a decimal comma was read";
    } catch (const EScheduleFile& error) {
        EXPECT_EQ(error.Fault, TScheduleFault::NoFlow);
        EXPECT_EQ(error.Line, 2);
        EXPECT_EQ(error.Cell, 3);
        EXPECT_EQ(error.Text, "2,5");
    }
}

// A start profile read as fit reads a measurement: its latest row, heights rising.
TMeasurements Measured(const char* text) { return ParseMeasurementCsv(text); }

// A measurement text StartProfileOf must refuse. A span fault names the row (cell 0). A height
// fault names the header line and the height's column, counting time_h as cell 1.
struct TStartCase {
    const char* Name;
    const char* Text;
    TStartFault Fault;
    int Line;
    int Cell;
};

void PrintTo(const TStartCase& c, std::ostream* os) { *os << c.Name; }

class StartProfileRefused : public testing::TestWithParam<TStartCase> {};

// The example tank's water is 2.5 m deep: readings must come within 0.25 m of the floor and the lid.
TEST_P(StartProfileRefused, NamesLineAndCell)
{
    const TStartCase& c = GetParam();
    try {
        StartProfileOf(Measured(c.Text), 2.5);
        FAIL() << "accepted";
    } catch (const EStartProfile& error) {
        EXPECT_EQ(error.Fault, c.Fault);
        EXPECT_EQ(error.Line, c.Line);
        EXPECT_EQ(error.Cell, c.Cell);
        EXPECT_EQ(error.WaterDepthM, 2.5) << "what is accepted is worded from the depth";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadStarts, StartProfileRefused,
    testing::Values(TStartCase{"upper_half_only", "time_h,1.3,2.4\n0,20,40\n", TStartFault::DoesNotSpanTheTank, 2, 0},
                    TStartCase{"lower_half_only", "time_h,0.1,1.2\n0,20,40\n", TStartFault::DoesNotSpanTheTank, 2, 0},
                    TStartCase{"spanned_earlier_not_at_the_end", "time_h,0.1,2.4\n0,20,40\n1,20,\n",
                               TStartFault::DoesNotSpanTheTank, 3, 0},
                    TStartCase{"sensor_above_the_water", "time_h,0.1,2.6\n0,20,40\n", TStartFault::HeightOutsideWater, 1, 3},
                    TStartCase{"temperature_above_100", "time_h,0.1,2.4\n0,20,140\n", TStartFault::TemperatureOutOfRange, 2, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// The header heights come unsorted and the profile sorts them rising. Only the latest row (time 5)
// is used: 20 °C at 0.2 m, 30 °C at 1.25 m, 40 °C at 2.4 m. 0.725 m lies halfway between 0.2 and
// 1.25, giving 25 °C. Below 0.2 m the value stays 20, and above 2.4 m it stays 40.
TEST(StartProfile, LatestRowBetweenReadingsLinearAndConstantBeyond)
{
    const TStartProfile profile = StartProfileOf(Measured("time_h,2.4,0.2,1.25\n0,1,1,1\n5,40,20,30\n"), 2.5);
    EXPECT_EQ(profile.HeightsM, (std::vector<double>{0.2, 1.25, 2.4}));
    const std::vector<double> at = TemperaturesAt(profile, {0.0, 0.2, 0.725, 1.25, 2.4, 2.5});
    EXPECT_EQ(at, (std::vector<double>{20, 20, 25, 30, 40, 40}));
}

// Flag and Value are the command-line option and its text as the error reports them, so -0.1 must
// print as "-0.1".
struct TSettingCase {
    const char* Name;
    TCycleSettings Settings;
    TSettingFault Fault;
    const char* Flag;
    const char* Value;
};

void PrintTo(const TSettingCase& c, std::ostream* os) { *os << c.Name; }

// Captureless lambdas convert to this function pointer, so each case is the default settings with
// exactly one field changed by its lambda.
TCycleSettings With(void (*change)(TCycleSettings&))
{
    TCycleSettings settings;
    change(settings);
    return settings;
}

class CycleSettingRefused : public testing::TestWithParam<TSettingCase> {};

TEST_P(CycleSettingRefused, NamesTheFlagAndItsValue)
{
    try {
        CheckCycleSettings(GetParam().Settings);
        FAIL() << "accepted";
    } catch (const ECycleSetting& error) {
        EXPECT_EQ(error.Fault, GetParam().Fault);
        EXPECT_EQ(error.Flag, GetParam().Flag);
        EXPECT_EQ(error.Value, GetParam().Value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadSettings, CycleSettingRefused,
    testing::Values(TSettingCase{"negative_u_value", With([](TCycleSettings& s) { s.UValueWPerM2K = -0.1; }),
                                 TSettingFault::UValue, "--u-value", "-0.1"},
                    TSettingCase{"ambient_beyond_boiling", With([](TCycleSettings& s) { s.AmbientDegC = 120; }),
                                 TSettingFault::Ambient, "--ambient", "120"},
                    TSettingCase{"no_day", With([](TCycleSettings& s) { s.Days = 0; }), TSettingFault::Days, "--days", "0"},
                    TSettingCase{"zero_criterion", With([](TCycleSettings& s) { s.UntilPeriodicK = 0; }),
                                 TSettingFault::PeriodicCriterion, "--until-periodic", "0"},
                    TSettingCase{"zero_interval", With([](TCycleSettings& s) { s.EveryHours = 0; }), TSettingFault::RowInterval,
                                 "--every", "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(InletDevice, PipeAndSlotAndWhatIsRefused)
{
    // "pipe:<size>" gives InletType 0. "slot:<size>x<width>" gives InletType 1 with the width in
    // WeirWidth. The sizes compare equal to the float literals because both round the same decimal
    // to float.
    const TInletDevice pipe = ParseInletDevice("pipe:0.15");
    EXPECT_EQ(pipe.InletType, 0);
    EXPECT_EQ(pipe.InletSize, 0.15f);
    const TInletDevice slot = ParseInletDevice("slot:0.1x0.5");
    EXPECT_EQ(slot.InletType, 1);
    EXPECT_EQ(slot.InletSize, 0.1f);
    EXPECT_EQ(slot.WeirWidth, 0.5f);
    // These are refused: a missing, zero or negative size, a slot without a width, a zero slot
    // size, an unknown kind, and a bare number with no kind.
    for (const char* bad : {"pipe:", "pipe:0", "pipe:-1", "slot:0.1", "slot:0.1x", "slot:0x0.5", "tube:0.1", "0.1"})
        EXPECT_THROW(ParseInletDevice(bad), ECycleSetting) << bad;
}

}  // namespace
