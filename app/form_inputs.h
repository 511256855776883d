// The form's twelve inputs as texts, for a study: read as typed, and a case's inputs typed back.
#pragma once

#include "study/input_fields.h"

class TForm1;

// The edits as typed now: the inlet size from the edit of the chosen inlet, as a run reads it.
TInputTexts TypedInputs(const TForm1& form);

// Puts a case's inputs into the edits: its inlet chosen, its size in that inlet's edit, the weir
// width only for a slot. The other inlet's edits keep what they hold.
void ShowInputs(TForm1& form, const TInputTexts& texts);
