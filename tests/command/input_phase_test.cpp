// The record as the window shows it and reads it back: each real rounded to the digits its edit
// shows, the inlet type to the radio item, refused division counts ending the reading.
#include "command/input_phase.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/files/same_record.h"

#include "platform/errors.h"

namespace {

// The former examples/ts.dat, with the values that show the roundings.
TTankParameters Loaded()
{
    TTankParameters p;
    p.InletType = 0;
    p.TankDivisions = 100;
    p.TimeDivisions = 1000;
    p.InitialTemp = 5.04f;
    p.InletTemp = 12.25f;  // exactly halfway: rounded away from zero
    p.LimitTemp = 123456.7f;  // six integer digits for five significant ones: general format
    p.FlowRate = 36.0004f;
    p.TankVolume = 500;
    p.WaterDepth = 2.0006f;
    p.InletSize = 0.2f;
    p.WeirWidth = 0.5554f;
    p.Diffusivity = 0.00054f;
    p.SnapshotInterval = 7;
    return p;
}

}  // namespace

TEST(ReadBackAsShown, PipeInletRoundsEveryShownReal)
{
    TTankParameters expected = Loaded();
    expected.InitialTemp = 5.0f;
    expected.InletTemp = 12.3f;
    expected.LimitTemp = 123460.0f;
    expected.FlowRate = 36.0f;
    expected.WaterDepth = 2.001f;
    expected.Diffusivity = 0.0005f;  // WeirWidth is not shown for a pipe and stays as loaded
    ExpectSameRecord(ReadBackAsShown(Loaded()), expected);
}

TEST(ReadBackAsShown, SlotInletAlsoRoundsTheWeirWidth)
{
    TTankParameters loaded = Loaded();
    loaded.InletType = 2;  // any non-zero type selects the slot/weir item, read back as 1
    const TTankParameters read = ReadBackAsShown(loaded);
    EXPECT_EQ(read.InletType, 1);
    EXPECT_EQ(read.WeirWidth, 0.555f);
    EXPECT_EQ(read.InletSize, 0.2f);
}

// A refused count ends the reading right after it: the other fields stay as loaded.
TEST(ReadBackAsShown, RefusedDivisionsReadNothingElse)
{
    for (int divisions : {1001, -3}) {
        TTankParameters loaded = Loaded();
        loaded.TankDivisions = divisions;
        loaded.InletType = 5;
        TTankParameters expected = loaded;
        expected.InletType = 1;
        ExpectSameRecord(ReadBackAsShown(loaded), expected);
    }
}

// ts.dat can hold a value beyond the single range, read as infinity; its text is no number.
TEST(ReadBackAsShown, InfinityIsNotReadBack)
{
    TTankParameters loaded = Loaded();
    loaded.TankVolume = std::numeric_limits<float>::infinity();
    EXPECT_THROW(ReadBackAsShown(loaded), EConvertError);
}

namespace {

// A pipe run typed into the form, with numbers in the weir edits too.
TFormInputs TypedPipeRun()
{
    TFormInputs typed;
    typed.InletItem = 0;
    typed.Edits = {"100", "1000", "10.0", "40.0", "20.0", "3.600", "10.000", "2.000", "0.050", "0.100", "0.500", "0.00036"};
    return typed;
}

std::vector<int> EmptyEdits(const TFormInputs& typed)
{
    std::vector<int> empty;
    for (int edit = 1; edit <= kInputEditCount; ++edit)
        if (typed.Edit(edit).empty()) empty.push_back(edit);
    return empty;
}

}  // namespace

// The inlet taken reads its own edits and empties the other's, whatever they held; the weir
// width of a pipe run is not read.
TEST(ReadInputs, EmptiesTheEditsOfTheInletNotTaken)
{
    struct Row {
        int Item;
        std::vector<int> Emptied;
        float InletSize;
        float WeirWidth;
    };
    for (const Row& row : {Row{0, {10, 11}, 0.05f, 7.0f}, Row{1, {9}, 0.1f, 0.5f}, Row{-1, {9}, 0.1f, 0.5f}}) {
        TFormInputs typed = TypedPipeRun();
        typed.InletItem = row.Item;
        TTankParameters params;
        params.WeirWidth = 7.0f;
        TInputPhase phase;
        int told = 0;
        ReadInputs(typed, params, phase, [&] {
            ++told;
            EXPECT_EQ(EmptyEdits(typed), row.Emptied);  // already emptied when told
        });
        EXPECT_EQ(told, 1);
        EXPECT_EQ(EmptyEdits(typed), row.Emptied);
        EXPECT_EQ(params.InletType, row.Item == 0 ? 0 : 1);
        EXPECT_EQ(params.InletSize, row.InletSize);
        EXPECT_EQ(params.WeirWidth, row.WeirWidth);
        EXPECT_EQ(params.Diffusivity, 0.00036f);
        EXPECT_FALSE(phase.Refused());
        EXPECT_EQ(phase.WasStored(TInputField::WeirWidth), row.Item != 0);
    }
}

// Each field is stored as it is read: a bad text leaves the ones before it stored. The inlet
// edits are emptied only after every inlet edit converted.
TEST(ReadInputs, ErrorLeavesTheFieldsBeforeItStored)
{
    struct Row {
        int Edit;
        TInputField LastStored;
        std::vector<int> Emptied;
    };
    for (const Row& row : {Row{6, TInputField::LimitTemp, {}}, Row{9, TInputField::WaterDepth, {}},
                           Row{12, TInputField::InletSize, {10, 11}}}) {
        TFormInputs typed = TypedPipeRun();
        typed.Edit(row.Edit) = "abc";
        TTankParameters params;
        TInputPhase phase;
        EXPECT_THROW(ReadInputs(typed, params, phase), EConvertError);
        EXPECT_EQ(EmptyEdits(typed), row.Emptied);
        for (TInputField field : kInputFields)
            EXPECT_EQ(phase.WasStored(field), field <= row.LastStored && field != TInputField::WeirWidth)
                << "Edit" << row.Edit << " " << InputFieldName(field);
    }
}

TEST(ReadInputs, RefusedDivisionsStopAfterStoringThem)
{
    for (const char* divisions : {"1001", "-1"}) {
        TFormInputs typed = TypedPipeRun();
        typed.Edit(1) = divisions;
        typed.Edit(2) = "not read";
        TTankParameters params;
        TInputPhase phase;
        ReadInputs(typed, params, phase);
        EXPECT_EQ(phase.Refusal, DivisionsRefusal(params.TankDivisions));
        EXPECT_TRUE(phase.Refused());
        EXPECT_TRUE(phase.WasStored(TInputField::TankDivisions));
        EXPECT_FALSE(phase.WasStored(TInputField::TimeDivisions));
        EXPECT_TRUE(EmptyEdits(typed).empty());
    }
    EXPECT_EQ(DivisionsRefusal(1001), kDivisionLimitMessage);
    EXPECT_EQ(DivisionsRefusal(-1), kDivisionsBelowOneMessage);
    EXPECT_EQ(DivisionsRefusal(1000), "");
    EXPECT_EQ(DivisionsRefusal(0), "");
}

// A study's texts go into every edit that shows their field.
TEST(FormInputsTyped, InletSizeGoesIntoBothInletEdits)
{
    TInputTexts texts;
    for (TInputField field : kInputFields) TextOf(texts, field) = std::string(InputFieldName(field));
    TextOf(texts, TInputField::InletType) = "0";
    const TFormInputs typed = FormInputsTyped(texts);
    EXPECT_EQ(typed.InletItem, 0);
    EXPECT_EQ(typed.Edit(9), "inlet_size_m");
    EXPECT_EQ(typed.Edit(10), "inlet_size_m");
    EXPECT_EQ(typed.Edit(11), "weir_width_m");
    EXPECT_EQ(typed.Edit(6), "flow_rate_m3_per_h");
    TextOf(texts, TInputField::InletType) = "1";
    EXPECT_EQ(FormInputsTyped(texts).InletItem, 1);
}

// Showing stops after Edit1 only above the limit; only the record's inlet edits are shown.
TEST(InputsShowing, ShowsTheEditsOfTheRecordsInlet)
{
    TTankParameters slot;
    slot.InletType = 3;
    slot.TankDivisions = 10;
    slot.InletSize = 0.25f;
    slot.WeirWidth = 1.5f;
    const TShownInputs shown = InputsShowing(slot);
    EXPECT_EQ(shown.InletItem, 1);
    std::vector<int> edits;
    for (const auto& [edit, text] : shown.EditTexts) edits.push_back(edit);
    EXPECT_EQ(edits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(shown.EditTexts[8].second, "0.250");

    slot.TankDivisions = 1001;
    const TShownInputs refused = InputsShowing(slot);
    ASSERT_EQ(refused.EditTexts.size(), 1u);
    EXPECT_EQ(refused.Refusal, kDivisionLimitMessage);
}

TEST(InputFieldNamed, TakesTheNameAndTheRecordsMemberInAnyCase)
{
    EXPECT_EQ(InputFieldNamed("flow_rate_m3_per_h"), TInputField::FlowRate);
    EXPECT_EQ(InputFieldNamed("FlowRate"), TInputField::FlowRate);
    EXPECT_EQ(InputFieldNamed("flowrate"), TInputField::FlowRate);
    EXPECT_EQ(InputFieldNamed("INLET_SIZE_M"), TInputField::InletSize);
    EXPECT_EQ(InputFieldNamed("flow_rate"), std::nullopt);
    EXPECT_EQ(EditLabel(11), "せき幅 m");
    EXPECT_EQ(EditLabel(9), "円管直径 m");
}
