/*
 * Converts between the form's edits and TInputTexts. kOwnEdits pairs each field that has an edit
 * of its own with a pointer-to-member of TForm1. The inlet size is the exception: it uses Edit9
 * for a pipe and Edit10 otherwise.
 */
#include "app/form_inputs.h"

#include "app/form1.h"

namespace {

// The edits of the fields that have one edit of their own, in the order of the fields.
struct TFieldEdit {
    TInputField Field;
    // A pointer-to-member, applied as form.*Edit.
    TEdit* TForm1::*Edit;
};

constexpr TFieldEdit kOwnEdits[] = {
    {TInputField::TankDivisions, &TForm1::Edit1}, {TInputField::TimeDivisions, &TForm1::Edit2},
    {TInputField::InitialTemp, &TForm1::Edit3},   {TInputField::InletTemp, &TForm1::Edit4},
    {TInputField::LimitTemp, &TForm1::Edit5},     {TInputField::FlowRate, &TForm1::Edit6},
    {TInputField::TankVolume, &TForm1::Edit7},    {TInputField::WaterDepth, &TForm1::Edit8},
    {TInputField::WeirWidth, &TForm1::Edit11},    {TInputField::Diffusivity, &TForm1::Edit12}};

bool IsPipe(const TInputTexts& texts) { return TextOf(texts, TInputField::InletType) == "0"; }

}  // namespace

TInputTexts TypedInputs(const TForm1& form)
{
    TInputTexts texts;
    // Item 0 means pipe; any other index, including one with no selection, is written as "1".
    const bool pipe = form.RadioGroup1->ItemIndex() == 0;
    TextOf(texts, TInputField::InletType) = pipe ? "0" : "1";
    for (const TFieldEdit& own : kOwnEdits) TextOf(texts, own.Field) = (form.*own.Edit)->Text();
    TextOf(texts, TInputField::InletSize) = (pipe ? form.Edit9 : form.Edit10)->Text();
    return texts;
}

void ShowInputs(TForm1& form, const TInputTexts& texts)
{
    const bool pipe = IsPipe(texts);
    form.RadioGroup1->SetItemIndex(pipe ? 0 : 1);
    for (const TFieldEdit& own : kOwnEdits)
        if (own.Field != TInputField::WeirWidth || !pipe) (form.*own.Edit)->SetText(TextOf(texts, own.Field));
    (pipe ? form.Edit9 : form.Edit10)->SetText(TextOf(texts, TInputField::InletSize));
}
