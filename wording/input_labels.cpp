/*
 * Derives a person's names for the inputs from the input table. Form labels join the pipe and slot
 * labels when they differ. Axis names are the record names translated in the "InputNames" context
 * through kAxisNames. Axis titles and legend values add the unit, or words for the inlet type.
 */
#include "wording/input_labels.h"

#include <QCoreApplication>

#include "model/records/input_fields.h"

namespace {

std::string Both(const TInputFieldInfo& info) { return std::string(info.Pipe.Label) + " / " + std::string(info.Slot.Label); }

}  // namespace

std::string InputFormLabel(TInputField field)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    // A field with one label for both inlets shows it once; otherwise both are joined as "pipe
    // label / slot label".
    return info.Pipe.Label == info.Slot.Label ? std::string(info.Pipe.Label) : Both(info);
}

std::string_view InputUnit(TInputField field) { return InputFieldInfo(field).Unit; }

// The record's names, for the translations to find; in the input table's order.
const char* const kAxisNames[kInputFieldCount] = {
    QT_TRANSLATE_NOOP("InputNames", "InletType"),   QT_TRANSLATE_NOOP("InputNames", "TankDivisions"),
    QT_TRANSLATE_NOOP("InputNames", "TimeDivisions"), QT_TRANSLATE_NOOP("InputNames", "InitialTemp"),
    QT_TRANSLATE_NOOP("InputNames", "InletTemp"),   QT_TRANSLATE_NOOP("InputNames", "LimitTemp"),
    QT_TRANSLATE_NOOP("InputNames", "FlowRate"),    QT_TRANSLATE_NOOP("InputNames", "TankVolume"),
    QT_TRANSLATE_NOOP("InputNames", "WaterDepth"),  QT_TRANSLATE_NOOP("InputNames", "InletSize"),
    QT_TRANSLATE_NOOP("InputNames", "WeirWidth"),   QT_TRANSLATE_NOOP("InputNames", "Diffusivity")};

std::string InputAxisName(TInputField field)
{
    // Translates only when the field sits at index i of kInputFields and its record name matches
    // kAxisNames[i]. If the two lists drift apart, the untranslated record name is used instead.
    for (int i = 0; i < kInputFieldCount; ++i)
        if (kInputFields[std::size_t(i)] == field && InputFieldInfo(field).RecordName == kAxisNames[i])
            return QCoreApplication::translate("InputNames", kAxisNames[i]).toStdString();
    return std::string(InputFieldInfo(field).RecordName);
}

std::string InputAxisTitle(TInputField field)
{
    const std::string name = InputAxisName(field);
    // The inlet type has no unit, so it gets translated words for its two values in place of
    // brackets.
    if (field == TInputField::InletType)
        return name + QCoreApplication::translate("InputNames", " (0 pipe, 1 slot/weir)").toStdString();
    const std::string_view unit = InputUnit(field);
    // An empty unit shows as "[-]", for example "TankDivisions [-]".
    return name + " [" + (unit.empty() ? std::string("-") : std::string(unit)) + "]";
}

std::string InputValueLabel(TInputField field, const std::string& value)
{
    const std::string name = InputAxisName(field);
    if (field == TInputField::InletType)
        return name + (value == "0" ? QCoreApplication::translate("InputNames", " pipe") : QCoreApplication::translate("InputNames", " slot")).toStdString();
    const std::string_view unit = InputUnit(field);
    // An empty unit adds no trailing space: "TankDivisions 200".
    return name + " " + value + (unit.empty() ? "" : " " + std::string(unit));
}
