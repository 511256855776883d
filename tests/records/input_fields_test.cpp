// The input table's texts of a field: which inlet reads it, the value as the run's tables write it
// and as the form's edit shows it, each precision the table's own.
#include "model/records/input_fields.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* Name;
    TInputField Field;
    std::int32_t InletType;
    bool Read;
};

void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.Name; }

const ReadCase kReadCases[] = {
    {"WeirWidthOfAPipe", TInputField::WeirWidth, 0, false},
    {"WeirWidthOfASlot", TInputField::WeirWidth, 1, true},
    {"WeirWidthOfAnyOtherType", TInputField::WeirWidth, 7, true},  // any non-zero type is the slot/weir
    {"InletSizeOfAPipe", TInputField::InletSize, 0, true},
    {"InletSizeOfASlot", TInputField::InletSize, 1, true},
    {"InletTypeInTheRadioGroup", TInputField::InletType, 0, true},
    {"DiffusivityOfAPipe", TInputField::Diffusivity, 0, true},
};

// A record and one of its fields, with the text each function must give.
struct TextCase {
    const char* Name;
    std::function<void(TTankParameters&)> Set;
    TInputField Field;
    const char* Text;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.Name; }

TTankParameters PipeRecord()
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = 100;
    p.TimeDivisions = 1000;
    p.InitialTemp = 10;
    p.InletTemp = 40;
    p.LimitTemp = 20;
    p.FlowRate = 3.6f;
    p.TankVolume = 9;
    p.WaterDepth = 2;
    p.InletSize = 0.05f;
    p.WeirWidth = 0.5f;  // left from a slot run: a pipe run does not read it
    p.Diffusivity = 0.00036f;
    return p;
}

void Slot(TTankParameters& p) { p.InletType = 1; }
void AsRecorded(TTankParameters&) {}

const TextCase kTableTexts[] = {
    {"PipeHasNoWeirWidth", AsRecorded, TInputField::WeirWidth, ""},
    {"SlotWritesItsWeirWidth", Slot, TInputField::WeirWidth, "0.5"},
    {"PipeNamed", AsRecorded, TInputField::InletType, "pipe"},
    {"SlotNamed", Slot, TInputField::InletType, "slot"},
    {"DivisionsAsTheInteger", AsRecorded, TInputField::TankDivisions, "100"},
    {"FlowAsTyped", AsRecorded, TInputField::FlowRate, "3.6"},
    {"DiffusivityUnrounded", AsRecorded, TInputField::Diffusivity, "0.00036"},
    {"InletSizeOfEitherInlet", Slot, TInputField::InletSize, "0.05"},
};

const TextCase kShownTexts[] = {
    {"PipeIsItemZero", AsRecorded, TInputField::InletType, "0"},
    {"SlotIsItemOne", Slot, TInputField::InletType, "1"},
    {"DivisionsBeyondTheLimit", [](TTankParameters& p) { p.TankDivisions = 1001; }, TInputField::TankDivisions, "1001"},
    {"TemperatureWithOneDecimal", [](TTankParameters& p) { p.InitialTemp = 12.34f; }, TInputField::InitialTemp, "12.3"},
    {"FlowWithThreeDecimals", AsRecorded, TInputField::FlowRate, "3.600"},
    {"DiffusivityWithFourDecimals", AsRecorded, TInputField::Diffusivity, "0.0004"},
    {"WeirWidthWhateverTheInlet", AsRecorded, TInputField::WeirWidth, "0.500"},
    // Beyond the precision the general format takes over: five digits for a temperature, eight
    // for a volume.
    {"TemperatureBeyondFiveDigits", [](TTankParameters& p) { p.InitialTemp = 100000; }, TInputField::InitialTemp, "1E+05"},
    {"VolumeWithinEightDigits", [](TTankParameters& p) { p.TankVolume = 100000; }, TInputField::TankVolume, "100000.000"},
};

class InputReadByTest : public testing::TestWithParam<ReadCase> {};
class InputTableTextTest : public testing::TestWithParam<TextCase> {};
class InputShownTextTest : public testing::TestWithParam<TextCase> {};

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.Name;
}

}  // namespace

TEST_P(InputReadByTest, OnlyThePipeLeavesTheWeirWidthUnread)
{
    EXPECT_EQ(InputReadBy(GetParam().Field, GetParam().InletType), GetParam().Read);
}

INSTANTIATE_TEST_SUITE_P(Fields, InputReadByTest, testing::ValuesIn(kReadCases), RowName<ReadCase>);

TEST_P(InputTableTextTest, IsTheValueWhereTheRunReadsIt)
{
    TTankParameters record = PipeRecord();
    GetParam().Set(record);
    EXPECT_EQ(InputTableText(record, GetParam().Field), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Fields, InputTableTextTest, testing::ValuesIn(kTableTexts), RowName<TextCase>);

TEST_P(InputShownTextTest, HasTheFieldsPrecision)
{
    TTankParameters record = PipeRecord();
    GetParam().Set(record);
    EXPECT_EQ(InputShownText(record, GetParam().Field), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Fields, InputShownTextTest, testing::ValuesIn(kShownTexts), RowName<TextCase>);
