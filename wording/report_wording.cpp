/*
 * Turns the report's inputs, figures, heading fields and diagnostics into strings in the "Report"
 * translation context, so every text depends on the translators installed at call time. Names and
 * values are built apart: ReportInputName picks the label, ReportInputValue adds a unit through
 * ReportUnit, and ReportRunLabel joins the two for each input that varies. The verdict sentence
 * and the appendix lines combine the forecast from the inputs (TSchemeAnalysis) with the judgement
 * of the stored run (TRunJudgement). Their finding and detail texts come from the diagnosis and
 * judgement wording functions.
 */
#include "wording/report_wording.h"

#include <QCoreApplication>

#include "wording/diagnosis_wording.h"
#include "wording/judgement_wording.h"

QString ReportInputName(TInputField field, std::int32_t inletType)
{
    switch (field) {
    case TInputField::InletType: return QCoreApplication::translate("Report", "Inlet");
    case TInputField::TankDivisions: return QCoreApplication::translate("Report", "Tank divisions");
    case TInputField::TimeDivisions: return QCoreApplication::translate("Report", "Time divisions");
    case TInputField::InitialTemp: return QCoreApplication::translate("Report", "Initial temperature in the tank");
    case TInputField::InletTemp: return QCoreApplication::translate("Report", "Inlet temperature");
    case TInputField::LimitTemp: return QCoreApplication::translate("Report", "Supply limit temperature");
    case TInputField::FlowRate: return QCoreApplication::translate("Report", "Flow rate");
    case TInputField::TankVolume: return QCoreApplication::translate("Report", "Tank volume");
    case TInputField::WaterDepth: return QCoreApplication::translate("Report", "Water depth");
    // The label of InletSize follows the inlet type: 0 gives "Pipe diameter", and any other value
    // gives "Weir height".
    case TInputField::InletSize: return inletType == 0 ? QCoreApplication::translate("Report", "Pipe diameter") : QCoreApplication::translate("Report", "Weir height");
    case TInputField::WeirWidth: return QCoreApplication::translate("Report", "Weir width");
    case TInputField::Diffusivity: return QCoreApplication::translate("Report", "Thermal diffusivity");
    }
    // Reached only for a field value outside the listed enumerators, which yields an empty name.
    return {};
}

QString ReportUnit(std::string_view unit)
{
    // Only "°C" goes through the catalogue, so a translation can write it differently; every other
    // unit is copied unchanged from its UTF-8 bytes.
    if (unit == "°C") return QCoreApplication::translate("Report", "°C");
    return QString::fromUtf8(unit.data(), qsizetype(unit.size()));
}

QString ReportInputValue(const TReportInput& input)
{
    // The inlet type is shown as a translated word, not as its stored text: "pipe" maps to the
    // pipe wording, and any other text maps to "slot/weir".
    if (input.Field == TInputField::InletType) return input.Text == "pipe" ? QCoreApplication::translate("Report", "pipe") : QCoreApplication::translate("Report", "slot/weir");
    const std::string_view unit = InputFieldInfo(input.Field).Unit;
    const QString text = QString::fromStdString(input.Text);
    // A field with no unit gives the bare text, e.g. "1000"; a field in °C gives the text, one
    // space and the unit, e.g. "15.0 °C".
    return unit.empty() ? text : text + QLatin1Char(' ') + ReportUnit(unit);
}

QString ReportFigureName(THistoryFigure figure)
{
    switch (figure) {
    case THistoryFigure::Ar_in: return QCoreApplication::translate("Report", "Inlet Archimedes number Ar_in");
    case THistoryFigure::K: return QCoreApplication::translate("Report", "Dimensionless diffusivity K");
    case THistoryFigure::Qs: return QCoreApplication::translate("Report", "Heat brought in until the supply limit Qs");
    case THistoryFigure::Eta1: return QCoreApplication::translate("Report", "Heat stored at the supply limit Eta1");
    case THistoryFigure::Eta2: return QCoreApplication::translate("Report", "Heat stored at t* = 1 Eta2");
    case THistoryFigure::LimitHours: return QCoreApplication::translate("Report", "Time to the supply limit");
    case THistoryFigure::QsKWh: return QCoreApplication::translate("Report", "Heat brought in until the supply limit");
    case THistoryFigure::Eta1KWh: return QCoreApplication::translate("Report", "Heat stored at the supply limit");
    case THistoryFigure::Eta2KWh: return QCoreApplication::translate("Report", "Heat stored at t* = 1");
    case THistoryFigure::Verdict: return QCoreApplication::translate("Report", "Verdict on the inputs");
    case THistoryFigure::Judgement: return QCoreApplication::translate("Report", "Judgement of the profiles");
    }
    return {};
}

QString ReportFigureValue(const TReportFigure& figure)
{
    const QString text = QString::fromStdString(figure.Text);
    // The hours suffix is translated as a whole pattern, so a translation may place or write the
    // unit its own way: "2.58" becomes "2.58 h" in English.
    if (figure.Figure == THistoryFigure::LimitHours) return QCoreApplication::translate("Report", "%1 h").arg(text);
    // The three kWh figures get a fixed " kWh" that is not translated; every other figure is
    // returned as its text.
    if (figure.Figure == THistoryFigure::QsKWh || figure.Figure == THistoryFigure::Eta1KWh || figure.Figure == THistoryFigure::Eta2KWh)
        return text + QStringLiteral(" kWh");
    return text;
}

QList<TReportFieldWords> ReportFieldWords()
{
    // Each entry pairs a translated heading with a pointer to the TReportFields member that holds
    // its value, in the order Project, Client, Author, Checker.
    return {{QCoreApplication::translate("Report", "Project"), &TReportFields::Project},
            {QCoreApplication::translate("Report", "Client"), &TReportFields::Client},
            {QCoreApplication::translate("Report", "Author"), &TReportFields::Author},
            {QCoreApplication::translate("Report", "Checker"), &TReportFields::Checker}};
}

QString ReportVerdictSentence(const TSchemeAnalysis& inputs, const TRunJudgement& judgement)
{
    const TSeverity onInputs = SeverityOf(inputs.Verdict);
    // The enum's order is used as its severity order, so the larger of the two is the worse; only
    // Fine on both sides gives the reliable sentence.
    const TSeverity worst = std::max(onInputs, judgement.Severity);
    if (worst == TSeverity::Fine)
        return QCoreApplication::translate("Report", "The result can be relied on: the grid resolves the charge and every profile stays between the "
                        "initial and the inlet temperature.");
    // The judgement of what the run stored outranks the forecast from the inputs.
    const QString finding = judgement.Severity == worst ? JudgementFindingWords(judgement) : FindingWords(inputs.Verdict);
    // Any severity other than Fine and Caution gets the "cannot be relied on" sentence; the
    // finding is inserted before the sentence's own full stop.
    return worst == TSeverity::Caution ? QCoreApplication::translate("Report", "The result needs care: %1.").arg(finding)
                                       : QCoreApplication::translate("Report", "The result cannot be relied on: %1.").arg(finding);
}

QStringList ReportAppendixLines(const TSchemeAnalysis& inputs, const TRunJudgement& judgement)
{
    QStringList lines;
    // The grid line is added only when the analysis knows its figures; otherwise the appendix
    // starts with the diagnosis details.
    if (inputs.FiguresKnown)
        lines << QCoreApplication::translate("Report", "Grid: %1 tank divisions, %2 time divisions")
                     .arg(inputs.Figures.TankDivisions)
                     .arg(inputs.Figures.TimeDivisions);
    // Input details come before run details; each Detail is split on newlines with empty lines
    // dropped, so "a\n\nb" gives two lines.
    for (const TDiagnosisWords& words : {InputDiagnosisWords(inputs), RunDiagnosisWords(judgement)})
        for (const QString& line : words.Detail.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) lines << line;
    return lines;
}

QString ReportRunLabel(const THistoryEntry& entry, const std::vector<TInputField>& varying)
{
    QStringList parts;
    // Each varying input is named with this run's inlet type, so InletSize reads as pipe diameter
    // or weir height per run; the value text comes from the run's own parameters.
    for (TInputField field : varying)
        parts << ReportInputName(field, entry.Run.Parameters.InletType) + QLatin1Char(' ') +
                     ReportInputValue({field, InputShownText(entry.Run.Parameters, field)});
    const QString number = QStringLiteral("#%1").arg(entry.Number);
    // With no varying inputs the label is just "#3"; otherwise it is "#3 Flow rate …, Tank volume
    // …", with a translatable separator.
    return parts.isEmpty() ? number : number + QLatin1Char(' ') + parts.join(QCoreApplication::translate("Report", ", "));
}
