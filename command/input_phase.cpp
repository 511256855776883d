/*
 * Maps between the parameter record and the window's inputs, in both directions. The showing side
 * turns record values into texts through InputShownText. The study side moves texts between the
 * form's edits and per-field text sets. ReadInputs converts the texts back into the record in the
 * form's order and marks each stored field in a TInputPhase. ReadBackAsShown chains showing and
 * reading, so a run started without typing uses the displayed rounding.
 */
#include "command/input_phase.h"

#include "model/records/tank_results.h"
#include "platform/checked_math.h"
#include "platform/conversions.h"

namespace {

// The fields read after the tank divisions and before the inlet edits, in the form's order.
constexpr TInputField kFieldsBeforeTheInlet[] = {
    TInputField::TimeDivisions, TInputField::InitialTemp, TInputField::InletTemp, TInputField::LimitTemp,
    TInputField::FlowRate,      TInputField::TankVolume,  TInputField::WaterDepth};

// Those that hang on the inlet type, in the form's order.
constexpr TInputField kInletFields[] = {TInputField::InletSize, TInputField::WeirWidth};

// Converts the text as its kind asks and stores the value in the record.
void Store(TTankParameters& params, TInputField field, const std::string& text)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    // The field's info selects the record member to set, either a real member or an integer
    // member.
    if (info.Kind == TInputKind::Real) params.*info.RealMember = StoreSingle(StrToFloat(text));
    else params.*info.IntegerMember = StrToInt(text);
}

}  // namespace

std::string DivisionsRefusal(std::int32_t tankDivisions)
{
    // The upper limit is checked first. Zero passes and returns empty.
    if (tankDivisions > kMaxTankDivisions) return kDivisionLimitMessage;
    if (tankDivisions < 0) return kDivisionsBelowOneMessage;
    return {};
}

TShownInputs InputsShowing(const TTankParameters& record)
{
    TShownInputs shown;
    // Any nonzero inlet type shows as item 1.
    shown.InletItem = record.InletType != 0 ? 1 : 0;
    const auto show = [&](TInputField field) {
        const int edit = InputPlaceFor(field, record.InletType).Edit;
        // Edit 0 means the field has no edit for this inlet, so nothing is shown for it.
        if (edit != 0) shown.EditTexts.emplace_back(edit, InputShownText(record, field));
    };
    show(TInputField::TankDivisions);
    // Only the upper limit stops the showing; the run refuses a negative count when it reads it.
    if (record.TankDivisions > kMaxTankDivisions) {
        shown.Refusal = kDivisionLimitMessage;
        return shown;
    }
    for (TInputField field : kFieldsBeforeTheInlet) show(field);
    for (TInputField field : kInletFields) show(field);
    show(TInputField::Diffusivity);
    return shown;
}

TFormInputs FormInputsShowing(const TShownInputs& shown)
{
    TFormInputs inputs;
    inputs.InletItem = shown.InletItem;
    // Edits that are not listed stay empty.
    for (const auto& [edit, text] : shown.EditTexts) inputs.Edit(edit) = text;
    return inputs;
}

TInputTexts ShownFieldTexts(const TTankParameters& record)
{
    TInputTexts texts;
    // Every field is included, even those the record's inlet type does not show.
    for (TInputField field : kInputFields) TextOf(texts, field) = InputShownText(record, field);
    return texts;
}

TFormInputs FormInputsTyped(const TInputTexts& texts)
{
    TFormInputs inputs;
    // Any text other than exactly "0" selects the slot/weir item.
    inputs.InletItem = TextOf(texts, TInputField::InletType) == "0" ? 0 : 1;
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        // A field placed for both inlets gets its text in both edits.
        for (const TInputPlace& place : {info.Pipe, info.Slot})
            if (place.Edit != 0) inputs.Edit(place.Edit) = TextOf(texts, field);
    }
    return inputs;
}

TTankParameters ReadBackAsShown(const TTankParameters& loaded)
{
    // The record is copied first, so fields that ReadInputs skips keep their loaded values.
    TTankParameters read = loaded;
    TFormInputs shown = FormInputsShowing(InputsShowing(loaded));
    TInputPhase phase;
    ReadInputs(shown, read, phase);
    return read;
}

TInputTexts FieldTextsTyped(const TFormInputs& typed)
{
    TInputTexts texts;
    // No selection (-1) counts as slot/weir, as in ReadInputs.
    const std::int32_t inletType = typed.InletItem == 0 ? 0 : 1;
    TextOf(texts, TInputField::InletType) = std::string(1, inletType == 0 ? '0' : '1');
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        // The weir width comes from its edit whatever the inlet, so that a study may switch to the weir.
        const int edit = InputPlaceFor(field, inletType).Edit != 0 ? InputPlaceFor(field, inletType).Edit : info.Slot.Edit;
        if (edit != 0) TextOf(texts, field) = typed.Edit(edit);
    }
    return texts;
}

void TypeFieldTexts(TFormInputs& typed, const TInputTexts& texts)
{
    // Only the current inlet's edits are written.
    const std::int32_t inletType = TextOf(texts, TInputField::InletType) == "0" ? 0 : 1;
    typed.InletItem = inletType;
    for (TInputField field : kInputFields)
        if (const int edit = InputPlaceFor(field, inletType).Edit; edit != 0) typed.Edit(edit) = TextOf(texts, field);
}

void ReadInputs(TFormInputs& typed, TTankParameters& params, TInputPhase& phase,
                const std::function<void()>& onEmptied)
{
    const auto read = [&](TInputField field) {
        // The edit is looked up through params.InletType, so that field must be set before the
        // first read.
        Store(params, field, typed.Edit(InputPlaceFor(field, params.InletType).Edit));
        phase.Stored[static_cast<int>(field)] = true;
    };

    params.InletType = typed.InletItem == 0 ? 0 : 1;
    phase.Stored[static_cast<int>(TInputField::InletType)] = true;
    read(TInputField::TankDivisions);
    phase.Refusal = DivisionsRefusal(params.TankDivisions);
    // After a refusal, only InletType and TankDivisions are marked as stored.
    if (phase.Refused()) return;

    for (TInputField field : kFieldsBeforeTheInlet) read(field);
    for (TInputField field : kInletFields)
        if (InputPlaceFor(field, params.InletType).Edit != 0) read(field);
    // Only once every inlet edit of the inlet taken converted: an error there leaves all three.
    const std::int32_t otherInlet = params.InletType == 0 ? 1 : 0;
    for (TInputField field : kInletFields) {
        const int shownByOther = InputPlaceFor(field, otherInlet).Edit;
        // An edit that both inlets share is kept. Only edits that the other inlet alone shows are
        // emptied.
        if (shownByOther != InputPlaceFor(field, params.InletType).Edit && shownByOther != 0)
            typed.Edit(shownByOther).clear();
    }
    // This is called after the emptying and before the diffusivity is read, so a conversion error
    // in the diffusivity still leaves the edits emptied.
    if (onEmptied) onEmptied();
    read(TInputField::Diffusivity);
}
