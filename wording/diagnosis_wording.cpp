/*
 * Turns the analysis made before a run and the judgement made after it into translated text.
 * SeverityWords and FindingWords name the verdict, and ReasonWords explains it with the numbers
 * behind it. InputDiagnosisWords and RunDiagnosisWords build the three strings of TDiagnosisWords
 * from these. The finding texts sit in one table marked with QT_TRANSLATE_NOOP, so the translation
 * tools collect them while the English stays in the code. QCoreApplication::translate in the
 * "Diagnostics" context looks them up when called. Numbers go through FigureText so they read the
 * same in every language, and faulty input is worded by InputFaultWords.
 */
#include "wording/diagnosis_wording.h"

#include <cmath>

#include <QCoreApplication>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "wording/figure_text.h"

namespace {

// The three dimensionless numbers at FigureText's default of three significant digits; the labels
// are not translated, so this part reads the same everywhere.
QString Numbers(const TSchemeAnalysis& a)
{
    return QStringLiteral("Co %1, d %2, Pe %3").arg(QString::fromStdString(FigureText(a.Courant)), QString::fromStdString(FigureText(a.DiffusionNumber)), QString::fromStdString(FigureText(a.CellPeclet)));
}

// GrowthDecades is the log10 of the growth factor, so 1.5 decades is written "×31.6" by
// GrowthFactorText.
QString Growth(const TSchemeAnalysis& a) { return QString::fromStdString(GrowthFactorText(a.GrowthDecades)); }

// A sentence begins with a capital; only a Latin letter has one to take ("θ" stays as it is).
QString Capitalised(QString text)
{
    // Only 'a' to 'z' are raised, so "short waves…" becomes "Short waves…" while a text opening
    // with "θ" keeps its first letter.
    if (!text.isEmpty() && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) text[0] = text[0].toUpper();
    return text;
}

// In the order of TSchemeVerdict.
constexpr const char* kFindings[] = {
    QT_TRANSLATE_NOOP("Diagnostics", "stable and resolved"),
    QT_TRANSLATE_NOOP("Diagnostics", "oscillations likely near steep fronts"),
    QT_TRANSLATE_NOOP("Diagnostics", "weakly unstable: small ripples"),
    QT_TRANSLATE_NOOP("Diagnostics", "nothing beyond the mixing layer"),
    QT_TRANSLATE_NOOP("Diagnostics", "unreliable: the profile oscillates"),
    QT_TRANSLATE_NOOP("Diagnostics", "unstable: short waves swamp the profile"),
    QT_TRANSLATE_NOOP("Diagnostics", "unstable: the run overflows"),
    QT_TRANSLATE_NOOP("Diagnostics", "an input makes the run fault"),
    QT_TRANSLATE_NOOP("Diagnostics", "the run is refused"),
};

}  // namespace

QString SeverityWords(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Fine: return QCoreApplication::translate("Diagnostics", "Fine");
    case TSeverity::Caution: return QCoreApplication::translate("Diagnostics", "Caution");
    case TSeverity::Fail: return QCoreApplication::translate("Diagnostics", "Will fail");
    }
    // Reached only by a value outside the three enumerators; the result is then empty.
    return {};
}

// kFindings is indexed by the verdict's integer value, so the table must list one entry per
// enumerator in the enum's order. This returns the untranslated source text.
std::string FindingInEnglish(TSchemeVerdict verdict) { return kFindings[static_cast<int>(verdict)]; }

QString FindingWords(TSchemeVerdict verdict)
{
    // Looks up the same source text as FindingInEnglish; with no translation loaded, translate
    // returns it unchanged.
    return QCoreApplication::translate("Diagnostics", kFindings[static_cast<int>(verdict)]);
}

QString ReasonWords(const TSchemeAnalysis& a)
{
    // Each verdict that has a finding gets a sentence naming the numbers that led to it.
    switch (a.Verdict) {
    case TSchemeVerdict::Fine:
        return QCoreApplication::translate("Diagnostics", "short waves do not grow and the grid resolves the fronts (%1)").arg(Numbers(a));
    case TSchemeVerdict::WillOverflow:
        return QCoreApplication::translate("Diagnostics", "the time step is far too long for the grid (%1): short waves grow %2 over the run until the terms overflow")
            .arg(Numbers(a), Growth(a));
    case TSchemeVerdict::Swamped:
        return QCoreApplication::translate("Diagnostics", "the time step is too long for the grid (%1): short waves grow %2 over the run and swamp the profile")
            .arg(Numbers(a), Growth(a));
    case TSchemeVerdict::Unreliable:
        return QCoreApplication::translate("Diagnostics", "the time step is too long for the grid (%1): short waves grow %2 over the run, the profile oscillates and may leave 0…1")
            .arg(Numbers(a), Growth(a));
    case TSchemeVerdict::SlowGrowth:
        return QCoreApplication::translate("Diagnostics", "the scheme is weakly unstable (%1): short waves grow %2 over the run, small ripples may show")
            .arg(Numbers(a), Growth(a));
    case TSchemeVerdict::OscillationsLikely:
        // Both the cell Péclet number and the limit it exceeded are printed, so the user sees how
        // far over the limit it is.
        return QCoreApplication::translate("Diagnostics", "the grid is too coarse for the flow (cell Péclet number %1 > %2): θ will overshoot near steep fronts and swing from node to node at the outlet")
            .arg(QString::fromStdString(FigureText(a.CellPeclet)), QString::fromStdString(FigureText(kPecletLimit)));
    case TSchemeVerdict::NothingToUpdate:
        return QCoreApplication::translate("Diagnostics", "the mixing layer fills the tank from the first step: only its temperature is computed and the outlet node keeps the initial temperature");
    case TSchemeVerdict::BadInput:
    case TSchemeVerdict::Refused: break;
    }
    // Reached for BadInput and Refused, which name the faulty input instead of numbers, and for
    // any unlisted value.
    return InputFaultWords(a);
}

TDiagnosisWords InputDiagnosisWords(const TSchemeAnalysis& a)
{
    TDiagnosisWords words;
    // The severity comes from the verdict through SeverityOf, not from a field of the analysis.
    words.Severity = SeverityOf(a.Verdict);
    words.Essential = SeverityWords(words.Severity);
    // A fine verdict shows Co and Pe to two significant digits, as in "Fine (Co 0.5, Pe 1.2)". Any
    // other verdict appends its finding after a translated separator, as in "Caution, oscillations
    // likely near steep fronts".
    if (a.Verdict == TSchemeVerdict::Fine)
        words.Essential += QStringLiteral(" (Co %1, Pe %2)").arg(QString::fromStdString(FigureText(a.Courant, 2)), QString::fromStdString(FigureText(a.CellPeclet, 2)));
    else words.Essential += QCoreApplication::translate("Diagnostics", ", ") + FindingWords(a.Verdict);
    const QString reason = ReasonWords(a);
    const QString remedy = RemedyWords(a);
    // Summary starts as Essential and gets at most one tail after " — ".
    words.Summary = words.Essential;
    // A fault is told by its input; anything else by what to change.
    if (a.Verdict == TSchemeVerdict::BadInput || a.Verdict == TSchemeVerdict::Refused) words.Summary += QStringLiteral(" — ") + reason;
    else if (!remedy.isEmpty()) words.Summary += QStringLiteral(" — ") + remedy;

    // Without known figures, Detail holds only the reason and the remedy.
    if (a.FiguresKnown) {
        const TSchemeFigures& f = a.Figures;
        words.Detail = QStringLiteral("Ar_in %1, K %2, DepthRatio %3\ndt %4, dz %5\n")
                           .arg(QString::fromStdString(FigureText(f.Ar_in, 5)), QString::fromStdString(FigureText(f.K, 5)), QString::fromStdString(FigureText(f.DepthRatio, 5)),
                                QString::fromStdString(FigureText(a.TimeStep, 5)), QString::fromStdString(FigureText(a.GridStep, 5)));
        words.Detail += QCoreApplication::translate("Diagnostics", "Courant number Co %1, diffusion number d %2, cell Péclet number Pe %3 (limit %4)\n")
                            .arg(QString::fromStdString(FigureText(a.Courant)), QString::fromStdString(FigureText(a.DiffusionNumber)), QString::fromStdString(FigureText(a.CellPeclet)),
                                 QString::fromStdString(FigureText(kPecletLimit)));
        // StepGrowthDecades is the log10 of the largest |g| per step, and pow turns it back into a
        // factor: 0.01 decades gives 1.02329 at six digits. The first arg call fills %1 and %2,
        // and the second fills %3.
        words.Detail += QCoreApplication::translate("Diagnostics", "largest amplification |g| %1 a step; the fastest wave grows %2 over the %3 updating steps\n")
                            .arg(QString::fromStdString(FigureText(std::pow(10.0, a.StepGrowthDecades), 6)), Growth(a))
                            .arg(a.UpdatingSteps);
    }
    // The reason is always written as a sentence; the remedy gets its own line only when
    // RemedyWords gave one.
    words.Detail += Capitalised(reason) + QLatin1Char('.');
    if (!remedy.isEmpty()) words.Detail += QLatin1Char('\n') + QCoreApplication::translate("Diagnostics", "Remedy: %1.").arg(remedy);
    return words;
}

TDiagnosisWords RunDiagnosisWords(const TRunJudgement& judgement)
{
    TDiagnosisWords words;
    words.Severity = judgement.Severity;
    // Essential carries only the severity, while Summary and Detail carry the finding.
    words.Essential = QCoreApplication::translate("Diagnostics", "After the run: %1").arg(SeverityWords(judgement.Severity));
    const QString finding = JudgementFindingWords(judgement);
    words.Summary = QCoreApplication::translate("Diagnostics", "After the run: %1").arg(finding);
    words.Detail = Capitalised(finding) + QLatin1Char('.');
    // The range line is added only when at least one profile was judged.
    if (judgement.ProfilesJudged > 0) words.Detail += QLatin1Char('\n') + JudgementRangeWords(judgement);
    return words;
}
