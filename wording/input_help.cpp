/*
 * Holds each input's meaning and range in a table indexed by the field's integer value. The
 * entries are marked with QT_TRANSLATE_NOOP so that lupdate collects them while the table keeps
 * the English source. Translation happens at lookup, in the "InputHelp" context. Shown names
 * depend on the UI language, and the tooltip joins name, meaning and range into one line.
 */
#include "wording/input_help.h"

#include <QCoreApplication>

#include "wording/ui_language.h"

namespace {

// One help entry per input: what it is and which values make sense, both as untranslated source
// text.
struct TInputWords {
    const char* Meaning;
    const char* Range;
};

// In the order of the input table.
constexpr TInputWords kWords[kInputFieldCount] = {
    {QT_TRANSLATE_NOOP("InputHelp", "How the water enters: through a pipe (0) or over a slot/weir (1)."),
     QT_TRANSLATE_NOOP("InputHelp", "0 pipe, 1 slot/weir")},
    {QT_TRANSLATE_NOOP("InputHelp", "Number of layers the water column is divided into."),
     QT_TRANSLATE_NOOP("InputHelp", "a whole number from 1 to 1000; more resolves steeper fronts")},
    {QT_TRANSLATE_NOOP("InputHelp", "Number of time steps of one full charge (t* from 0 to 1)."),
     QT_TRANSLATE_NOOP("InputHelp", "a whole number, 1 or more; enough for the grid (the status bar's verdict names the least)")},
    {QT_TRANSLATE_NOOP("InputHelp", "Temperature of the water in the tank before charging begins."),
     QT_TRANSLATE_NOOP("InputHelp", "°C, liquid water (0 to 100), different from the inlet temperature")},
    {QT_TRANSLATE_NOOP("InputHelp", "Temperature of the water entering through the inlet."),
     QT_TRANSLATE_NOOP("InputHelp", "°C, liquid water (0 to 100), different from the initial temperature")},
    {QT_TRANSLATE_NOOP("InputHelp", "Outlet temperature at which the supply stops being usable (the limit curve)."),
     QT_TRANSLATE_NOOP("InputHelp", "°C, between the initial and the inlet temperature")},
    {QT_TRANSLATE_NOOP("InputHelp", "Water flow through the tank while charging."),
     QT_TRANSLATE_NOOP("InputHelp", "m³/h, above 0")},
    {QT_TRANSLATE_NOOP("InputHelp", "Volume of water in the tank."), QT_TRANSLATE_NOOP("InputHelp", "m³, above 0")},
    {QT_TRANSLATE_NOOP("InputHelp", "Depth of the water column from the bottom to the surface."),
     QT_TRANSLATE_NOOP("InputHelp", "m, above 0")},
    {QT_TRANSLATE_NOOP("InputHelp", "Diameter of the inlet pipe, or the height of the slot/weir opening."),
     QT_TRANSLATE_NOOP("InputHelp", "m, above 0")},
    {QT_TRANSLATE_NOOP("InputHelp", "Width of the slot/weir opening (slot/weir inlet only)."),
     QT_TRANSLATE_NOOP("InputHelp", "m, above 0")},
    {QT_TRANSLATE_NOOP("InputHelp", "Effective thermal diffusivity of the tank's water."),
     QT_TRANSLATE_NOOP("InputHelp", "m²/h, 0.0005 for still water, more in a real tank (up to about 0.01)")},
};

// The context must match the one in QT_TRANSLATE_NOOP. With any other context Qt finds no
// translation and returns the English source text.
QString Translated(const char* text) { return QCoreApplication::translate("InputHelp", text); }

// Uses the view's size rather than a terminating null, since a string_view need not end in one;
// the bytes are read as UTF-8.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// Requires the field's integer value to lie in 0 to kInputFieldCount - 1 and to follow the table's
// order.
QString InputMeaning(TInputField field) { return Translated(kWords[static_cast<int>(field)].Meaning); }

QString InputRange(TInputField field) { return Translated(kWords[static_cast<int>(field)].Range); }

// Real, and any kind the switch does not list, falls through to the decimal-number text.
QString InputAccepted(TInputField field)
{
    switch (InputFieldInfo(field).Kind) {
    case TInputKind::InletChoice: return QCoreApplication::translate("InputHelp", "the pipe or the slot/weir item");
    case TInputKind::Integer: return QCoreApplication::translate("InputHelp", "a whole number such as 1000");
    case TInputKind::Real: break;
    }
    return QCoreApplication::translate("InputHelp", "a decimal number with '.' such as 2.5");
}

QString InputShownName(TInputField field, std::int32_t inletType)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    // In English the record name serves for every field and inletType is ignored. In Japanese
    // inletType chooses the pipe or the slot place's label.
    if (UiLanguage() != TUiLanguage::Japanese) return FromView(info.RecordName);
    // The inlet type has one fixed Japanese name that joins the two radio choices.
    if (field == TInputField::InletType) return QStringLiteral("円管入力/スロット・せき入力");
    return FromView(InputPlaceFor(field, inletType).Label);
}

QString InputToolTip(TInputField field, std::int32_t inletType)
{
    // In English, FlowRate gives "FlowRate: Water flow through the tank while charging. (m³/h,
    // above 0)"; the unit is carried by the range text.
    return QCoreApplication::translate("InputHelp", "%1: %2 (%3)")
        .arg(InputShownName(field, inletType), InputMeaning(field), InputRange(field));
}
