#include "wording/input_labels.h"

#include "model/records/input_fields.h"

namespace {

std::string Both(const TInputFieldInfo& info) { return std::string(info.Pipe.Label) + " / " + std::string(info.Slot.Label); }

}  // namespace

std::string InputFormLabel(TInputField field)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    return info.Pipe.Label == info.Slot.Label ? std::string(info.Pipe.Label) : Both(info);
}

std::string_view InputUnit(TInputField field) { return InputFieldInfo(field).Unit; }

std::string InputAxisTitle(TInputField field)
{
    const std::string name(InputFieldInfo(field).RecordName);
    if (field == TInputField::InletType) return name + " (0 pipe, 1 slot/weir)";
    const std::string_view unit = InputUnit(field);
    return name + " [" + (unit.empty() ? std::string("-") : std::string(unit)) + "]";
}

std::string InputValueLabel(TInputField field, const std::string& value)
{
    const std::string name(InputFieldInfo(field).RecordName);
    if (field == TInputField::InletType) return name + (value == "0" ? " pipe" : " slot");
    const std::string_view unit = InputUnit(field);
    return name + " " + value + (unit.empty() ? "" : " " + std::string(unit));
}
