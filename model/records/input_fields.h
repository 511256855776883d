// The twelve inputs of a run, declared once: the record member each is stored in, the form's edit
// and label that show it (the inlet size has one of each per inlet type), how the window shows it
// (FloatToStrF with ffFixed, precision and digits) and converts it back, its unit, and the one
// name every output uses: CSV columns, --check keys and the sweep's --vary.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/records/tank_parameters.h"

enum class TInputField {
    InletType,
    TankDivisions,
    TimeDivisions,
    InitialTemp,
    InletTemp,
    LimitTemp,
    FlowRate,
    TankVolume,
    WaterDepth,
    InletSize,
    WeirWidth,
    Diffusivity,
};

constexpr int kInputFieldCount = 12;

// The form's order, which is also the order of ts.dat.
constexpr std::array<TInputField, kInputFieldCount> kInputFields = {
    TInputField::InletType,  TInputField::TankDivisions, TInputField::TimeDivisions, TInputField::InitialTemp,
    TInputField::InletTemp,  TInputField::LimitTemp,     TInputField::FlowRate,      TInputField::TankVolume,
    TInputField::WaterDepth, TInputField::InletSize,     TInputField::WeirWidth,     TInputField::Diffusivity};

// How a field's text becomes its value: the radio group's item, StrToInt, or StrToFloat rounded to
// single precision when stored.
enum class TInputKind { InletChoice, Integer, Real };

// Where the form shows a field for one inlet type: Edit<Edit> beside its label. Edit 0: that inlet
// type does not read the field (the weir width of a pipe inlet; the inlet type, which the radio
// group holds, its two items being the labels).
struct TInputPlace {
    int Edit = 0;
    std::string_view Label;
};

struct TInputFieldInfo {
    TInputField Field;
    std::string_view Name;        // "flow_rate_m3_per_h"
    std::string_view RecordName;  // "FlowRate", the member of TTankParameters
    TInputKind Kind;
    std::int32_t TTankParameters::*IntegerMember;  // InletChoice and Integer
    float TTankParameters::*RealMember;            // Real
    int Precision;                // shown as FloatToStrF(value, ffFixed, Precision, Digits)
    int Digits;
    std::string_view Unit;        // "m³/h"; empty for counts and the inlet type
    TInputPlace Pipe;             // with the pipe inlet (InletType 0)
    TInputPlace Slot;             // with the slot/weir inlet
};

const TInputFieldInfo& InputFieldInfo(TInputField field);

// The field's name for every output: "flow_rate_m3_per_h".
std::string_view InputFieldName(TInputField field);

// The field of that name or of its record member's name ("flow_rate_m3_per_h" or "FlowRate"),
// whatever the letters' case; nothing for an unknown name.
std::optional<TInputField> InputFieldNamed(std::string_view name);

// The place that shows the field for the record's inlet type (any non-zero type is the slot/weir).
const TInputPlace& InputPlaceFor(TInputField field, std::int32_t inletType);

// The form holds twelve edits, Edit1 to Edit12.
constexpr int kInputEditCount = 12;

// The label beside Edit<edit> on the form, 1 to 12.
std::string_view EditLabel(int edit);

// A text for every input, by field, as it would be typed into the form; InletType holds "0"
// (pipe) or "1" (slot/weir). A study's case is one of these.
using TInputTexts = std::array<std::string, kInputFieldCount>;

inline std::string& TextOf(TInputTexts& texts, TInputField field) { return texts[static_cast<int>(field)]; }
inline const std::string& TextOf(const TInputTexts& texts, TInputField field)
{
    return texts[static_cast<int>(field)];
}

// Whether a run with this inlet type reads the field: the form shows it in an edit or, for the
// inlet type itself, in the radio group. Only the weir width of a pipe inlet is not read.
bool InputReadBy(TInputField field, std::int32_t inletType);

// The record's value of a field for tables and key: value lines: "pipe" or "slot", the integer,
// or the shortest text that reads back to the same single-precision value.
std::string InputValueText(const TTankParameters& record, TInputField field);

// The value as a run's tables write it (the run CSV, the history): InputValueText where the
// record's inlet type reads the field, empty where it does not, so that a value left from another
// inlet type is not taken for this run's.
std::string InputTableText(const TTankParameters& record, TInputField field);

// The value as the form's edit shows it: "0" or "1" for the inlet type (the radio item), IntToStr,
// or FloatToStrF(ffFixed) with the field's precision and digits. What a run from the window reads.
std::string InputShownText(const TTankParameters& record, TInputField field);
