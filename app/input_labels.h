// How a person sees each input of a study: the label it has in the form, its unit, and a value
// with its unit for a legend. The one place of this knowledge for the study dialog and the plots.
#pragma once

#include <string>
#include <string_view>

#include "study/input_fields.h"

// The form's label beside the field's edit ("流量 m3/h"); both inlet sizes share one field.
std::string_view InputFormLabel(TInputField field);

// "m³/h", "°C"; empty for a count.
std::string_view InputUnit(TInputField field);

// An axis title: "FlowRate [m³/h]", "InletType (0 pipe, 1 slot/weir)".
std::string InputAxisTitle(TInputField field);

// A varied value in a legend: "InletSize 0.05 m", "TankDivisions 200", "InletType slot".
std::string InputValueLabel(TInputField field, const std::string& value);
