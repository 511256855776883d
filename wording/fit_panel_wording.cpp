/*
 * Translates the fit's report, a block of "key: value" lines written in English, for the panel
 * when the interface language is not English. Keys are matched whole against a table marked for
 * translation. Values are first matched whole against known English values and severity names.
 * Otherwise known fragments inside them are replaced in place: the grid inputs' record names, " m
 * (column " and " to ". Lines without ": " pass through unchanged, and with English chosen the
 * report is returned as written.
 */
#include "wording/fit_panel_wording.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/diagnostics/scheme_analysis.h"
#include "model/records/input_fields.h"
#include "wording/diagnosis_wording.h"
#include "wording/input_labels.h"
#include "wording/ui_language.h"

namespace {

// The report's keys, for the translations to find.
const char* const kFitPanelKeys[] = {
    QT_TRANSLATE_NOOP("FitPanel", "inlet"),
    QT_TRANSLATE_NOOP("FitPanel", "tank_divisions"),
    QT_TRANSLATE_NOOP("FitPanel", "time_divisions"),
    QT_TRANSLATE_NOOP("FitPanel", "readings"),
    QT_TRANSLATE_NOOP("FitPanel", "left_out"),
    QT_TRANSLATE_NOOP("FitPanel", "diffusivity_m2_per_h"),
    QT_TRANSLATE_NOOP("FitPanel", "interval_95_low_m2_per_h"),
    QT_TRANSLATE_NOOP("FitPanel", "interval_95_high_m2_per_h"),
    QT_TRANSLATE_NOOP("FitPanel", "rmse_degC"),
    QT_TRANSLATE_NOOP("FitPanel", "worst_sensor"),
    QT_TRANSLATE_NOOP("FitPanel", "worst_sensor_rmse_degC"),
    QT_TRANSLATE_NOOP("FitPanel", "worst_sensor_bias_degC"),
    QT_TRANSLATE_NOOP("FitPanel", "stable_range_m2_per_h"),
    QT_TRANSLATE_NOOP("FitPanel", "edge"),
    QT_TRANSLATE_NOOP("FitPanel", "further_grid"),
    QT_TRANSLATE_NOOP("FitPanel", "further_remedy"),
    QT_TRANSLATE_NOOP("FitPanel", "verdict"),
    QT_TRANSLATE_NOOP("FitPanel", "finding"),
    QT_TRANSLATE_NOOP("FitPanel", "diffusivity_as_edit"),
    QT_TRANSLATE_NOOP("FitPanel", "finer_grid"),
    QT_TRANSLATE_NOOP("FitPanel", "finer_diffusivity_m2_per_h"),
    QT_TRANSLATE_NOOP("FitPanel", "finer_rmse_degC"),
    QT_TRANSLATE_NOOP("FitPanel", "finer_edge"),
    QT_TRANSLATE_NOOP("FitPanel", "model_runs"),
    QT_TRANSLATE_NOOP("FitPanel", "grid"),
};

// Whole values the report writes in English.
const char* const kFitPanelValues[] = {
    QT_TRANSLATE_NOOP("FitPanel", "pipe"),
    QT_TRANSLATE_NOOP("FitPanel", "slot"),
    QT_TRANSLATE_NOOP("FitPanel", "inside"),
    QT_TRANSLATE_NOOP("FitPanel", "search bound (low)"),
    QT_TRANSLATE_NOOP("FitPanel", "search bound (high)"),
    QT_TRANSLATE_NOOP("FitPanel", "stability limit (low)"),
    QT_TRANSLATE_NOOP("FitPanel", "stability limit (high)"),
    QT_TRANSLATE_NOOP("FitPanel", "recommended"),
    QT_TRANSLATE_NOOP("FitPanel", "typed"),
};

// Tries whole English values first, then severity names, and only then fragments; a whole-value
// match returns at once.
QString FitPanelValue(const QString& value)
{
    for (const char* known : kFitPanelValues)
        if (value == QLatin1String(known)) return QCoreApplication::translate("FitPanel", known);
    // A value spelled as a severity's record name, from SeverityName, is shown as that severity's
    // translated word.
    for (TSeverity severity : {TSeverity::Fine, TSeverity::Caution, TSeverity::Fail})
        if (value == QLatin1String(SeverityName(severity))) return SeverityWords(severity);
    // The parts of the values that are made up: the grid's inputs by name, a sensor's column, a range.
    QString shown = value;
    // Replaces each grid input's record name with its axis name wherever it appears in the value.
    // RecordName is passed with its size, so it needs no terminating null.
    for (TInputField field : {TInputField::TankDivisions, TInputField::TimeDivisions})
        shown.replace(QString::fromUtf8(InputFieldInfo(field).RecordName.data(), qsizetype(InputFieldInfo(field).RecordName.size())),
                      QString::fromStdString(InputAxisName(field)));
    shown.replace(QStringLiteral(" m (column "), QCoreApplication::translate("FitPanel", " m (column "));
    // Every " to " in the value is replaced, which translates a range such as a stable range.
    shown.replace(QStringLiteral(" to "), QCoreApplication::translate("FitPanel", " to "));
    return shown;
}

}  // namespace

QString FitPanelText(const std::string& reportLines)
{
    const QString text = QString::fromStdString(reportLines);
    // English needs no lookup, so the report is returned as written.
    if (UiLanguage() == TUiLanguage::English) return text;
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only the first ": " splits the line; any later one stays in the value.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon < 0) {
            lines << line;
            continue;
        }
        // The key is compared as UTF-8 bytes with the table's strings; an unknown key keeps its
        // English label.
        const QByteArray key = line.left(colon).toUtf8();
        QString label = line.left(colon);
        for (const char* known : kFitPanelKeys)
            if (key == known) label = QCoreApplication::translate("FitPanel", known);
        // colon + 2 skips the ": " so the value starts at its first character.
        lines << label + QStringLiteral(": ") + FitPanelValue(line.mid(colon + 2));
    }
    return lines.join(QLatin1Char('\n'));
}
