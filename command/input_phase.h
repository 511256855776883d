// The window's inputs and the parameter record, both ways: what the window shows for a record
// (its display rounding), and the input phase of a run, which reads the texts back into the record.
// A run started without editing therefore uses the shown values: 0.00054 m²/h from ts.dat runs as
// 0.0005.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/records/input_fields.h"
#include "model/records/tank_parameters.h"
#include "command/form_inputs.h"

// The status memo's lines for tank divisions the run refuses.
inline const std::string kDivisionLimitMessage = "槽分割数が上限1000を越えています。";
inline const std::string kDivisionsBelowOneMessage = "槽分割数は1以上にしてください。";

// The memo line refusing these tank divisions; empty when they are accepted. The profiles hold
// 1001 nodes, and a negative count would leave the chart and the model without any. Zero is let
// through: it faults in the node heights like any other arithmetic fault.
std::string DivisionsRefusal(std::int32_t tankDivisions);

// What the window shows for a record at start-up: the radio item, then the edits in order, each
// with its text. Tank divisions beyond the limit stop the showing after Edit1, with the memo line.
// Only the edits of the record's inlet type are shown; the others keep what they held.
struct TShownInputs {
    int InletItem = 0;
    std::vector<std::pair<int, std::string>> EditTexts;  // Edit<first> gets second
    std::string Refusal;
};
TShownInputs InputsShowing(const TTankParameters& record);

// Inputs that were empty, once they show that.
TFormInputs FormInputsShowing(const TShownInputs& shown);

// The texts of every field as shown, both inlet sizes and the weir width included, so that a study
// may switch the inlet type without typing them.
TInputTexts ShownFieldTexts(const TTankParameters& record);

// The form holding a study's texts: each field's text in every edit that shows it.
TFormInputs FormInputsTyped(const TInputTexts& texts);

// The record a run reads after the window showed `loaded` at start-up and nothing was typed: the
// shown texts read back by the input phase, on the loaded record (the fields it does not read, the
// weir width of a pipe, keep their loaded values). Throws EConvertError as that run would (a
// value beyond the single range shows as a text that is no number).
TTankParameters ReadBackAsShown(const TTankParameters& loaded);

// The other way: the texts by field that the inputs hold now, each from the edit that shows it
// for the inlet chosen (the weir width from its edit whatever the inlet): a study's base.
TInputTexts FieldTextsTyped(const TFormInputs& typed);

// Types a case's texts into the inputs: its inlet chosen and each field into the edit that shows
// it for that inlet. The other inlet's edits keep what they hold.
void TypeFieldTexts(TFormInputs& typed, const TInputTexts& texts);

// What the input phase did before it ended.
struct TInputPhase {
    std::array<bool, kInputFieldCount> Stored{};  // fields converted and stored
    std::string Refusal;  // the memo line of refused tank divisions; empty: every input was read

    bool Refused() const { return !Refusal.empty(); }
    bool WasStored(TInputField field) const { return Stored[static_cast<int>(field)]; }
};

// The input phase of a run: reads the inputs into the record in the form's order, each field
// stored right after its conversion, so that an error leaves the ones before it set:
//   InletType (no item selected takes the slot/weir), TankDivisions (refused here beyond 1000 or
//   below 0: nothing else is read), TimeDivisions, the three temperatures, flow, volume, depth,
//   the inlet edits of the inlet taken, then the other inlet's edits are emptied (onEmptied is
//   told), then the diffusivity.
// Throws EConvertError for a text that is not a number of its kind; `phase` tells what was stored.
void ReadInputs(TFormInputs& typed, TTankParameters& params, TInputPhase& phase,
                const std::function<void()>& onEmptied = {});
