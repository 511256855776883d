// How a person sees each input of a study, from the table of the inputs: the label it has in the
// form, its unit, and a value with its unit for a legend.
#pragma once

#include <string>
#include <string_view>

#include "model/records/input_fields.h"

// The form's label beside the field's edit ("流量 m3/h"); a field shown in two places (the inlet
// size) or by the radio group (the inlet type) names both: "円管直径 m / せき高さ m".
std::string InputFormLabel(TInputField field);

// "m³/h", "°C"; empty for a count.
std::string_view InputUnit(TInputField field);

// The input's name in the plots' titles and legends: the record's name ("FlowRate") in English,
// the form's word for it in Japanese ("流量").
std::string InputAxisName(TInputField field);

// An axis title: "FlowRate [m³/h]", "InletType (0 pipe, 1 slot/weir)".
std::string InputAxisTitle(TInputField field);

// A varied value in a legend: "InletSize 0.05 m", "TankDivisions 200", "InletType slot".
std::string InputValueLabel(TInputField field, const std::string& value);
