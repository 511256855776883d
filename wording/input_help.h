// What each input means and which values make sense, in the user's language: one line per input
// for the edits' tooltips, and the manual's table. The label, unit and name come from the input
// table (model/records/input_fields.h); this is the one place for the words beside them.
#pragma once

#include <cstdint>

#include <QString>

#include "model/records/input_fields.h"

// What the input is: "The water's temperature throughout the tank before charging begins."
QString InputMeaning(TInputField field);

// Which values the run takes and which make sense: "above 0; …".
QString InputRange(TInputField field);

// What its edit takes as text: a whole number or a decimal number.
QString InputAccepted(TInputField field);

// The input as the user sees it named: the form's label in Japanese, the record's name
// ("FlowRate") in English; the inlet size by the inlet type's label.
QString InputShownName(TInputField field, std::int32_t inletType = 0);

// One line for the edit's tooltip: name, unit, meaning, range.
QString InputToolTip(TInputField field, std::int32_t inletType);
