/*
 * Turns the remedy of a scheme analysis into one translated clause in the "Diagnostics" context,
 * or into an empty string for None. Inputs are named with InputShownName. Counts and figures come
 * from the analysis's Remedy fields or from the shared thresholds. Two remedies add a second
 * clause when the analysis records one.
 */
#include "wording/remedy_wording.h"

#include <QCoreApplication>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "wording/figure_text.h"
#include "wording/input_help.h"

namespace {

QString RemedyFigure(double value) { return QString::fromStdString(FigureText(value)); }

QString AtLeast(TInputField field, std::int32_t count)
{
    // SomeTankDivisions, for example, reads "TankDivisions 1 or more" in English.
    return QCoreApplication::translate("Diagnostics", "%1 %2 or more").arg(InputShownName(field)).arg(count);
}

QString StableTimeDivisions(const TSchemeAnalysis& a)
{
    const QString remedy = QCoreApplication::translate("Diagnostics", "%1 %2 or more makes the scheme stable")
                               .arg(InputShownName(TInputField::TimeDivisions))
                               .arg(a.RemedyTimeDivisions);
    // A RemedyFaultStep of 0 means the remedied count met no fault. Any other value names the step
    // at which the run would still fault.
    if (a.RemedyFaultStep == 0) return remedy;
    return QCoreApplication::translate("Diagnostics", "%1; with it, though, the mixing layer spans exactly one spacing in step %2 and the run faults there")
        .arg(remedy)
        .arg(a.RemedyFaultStep);
}

QString ResolvingTankDivisions(const TSchemeAnalysis& a)
{
    const QString remedy = QCoreApplication::translate("Diagnostics", "%1 %2 or more brings Pe to %3 or below")
                               .arg(InputShownName(TInputField::TankDivisions))
                               .arg(a.RemedyTankDivisions)
                               .arg(RemedyFigure(kPecletLimit));
    // A RemedyTimeDivisions of 0 means the finer grid needs no stability clause.
    if (a.RemedyTimeDivisions == 0) return remedy;
    // The two-string arg fills %1 and %2, then the count fills %3.
    return QCoreApplication::translate("Diagnostics", "%1, with %2 %3 or more to keep it stable")
        .arg(remedy, InputShownName(TInputField::TimeDivisions))
        .arg(a.RemedyTimeDivisions);
}

}  // namespace

QString RemedyWords(const TSchemeAnalysis& a)
{
    switch (a.Remedy) {
    case TRemedy::None: break;
    case TRemedy::TankDivisionsWithinLimit:
        return QCoreApplication::translate("Diagnostics", "%1 %2 or fewer").arg(InputShownName(TInputField::TankDivisions)).arg(kMaxTankDivisions);
    case TRemedy::SomeTankDivisions: return AtLeast(TInputField::TankDivisions, 1);
    case TRemedy::SomeTimeDivisions: return AtLeast(TInputField::TimeDivisions, 1);
    case TRemedy::StableTimeDivisions: return StableTimeDivisions(a);
    case TRemedy::NoStableTimeDivisions:
        return QCoreApplication::translate("Diagnostics", "no %1 makes the scheme stable on this grid; fewer %2 or a smaller %3 may")
            .arg(InputShownName(TInputField::TimeDivisions), InputShownName(TInputField::TankDivisions), InputShownName(TInputField::Diffusivity));
    case TRemedy::ResolvingTankDivisions: return ResolvingTankDivisions(a);
    case TRemedy::PecletBeyondFinestGrid:
        // The source text uses %1 twice, and the multi-argument arg puts the same limit count into
        // both places.
        return QCoreApplication::translate("Diagnostics", "even %1 %2 leave Pe at %3: the %1-division limit cannot resolve these fronts (a larger %4 or a smaller %5 lowers Pe)")
            .arg(QString::number(kMaxTankDivisions), InputShownName(TInputField::TankDivisions), RemedyFigure(a.RemedyPeclet),
                 InputShownName(TInputField::Diffusivity), InputShownName(TInputField::FlowRate));
    case TRemedy::LayerClearingTankDivisions:
        return QCoreApplication::translate("Diagnostics", "%1 %2 avoids it").arg(InputShownName(TInputField::TankDivisions)).arg(a.RemedyTankDivisions);
    case TRemedy::FewerTimeDivisions:
        return QCoreApplication::translate("Diagnostics", "%1 below 0.4 × %2 lets the layer jump over one spacing")
            .arg(InputShownName(TInputField::TimeDivisions), InputShownName(TInputField::TankDivisions));
    }
    // None, and any value the switch does not list, gives an empty QString.
    return {};
}
