/*
 * Maps the fault of a scheme analysis to one translated clause in the "Diagnostics" context, or to
 * an empty string for None. Inputs are named with InputShownName. The inlet type comes from the
 * analysis's figures, so inlet size and weir width take the label for that inlet. A few clauses
 * insert values that the analysis carries: Ar_in, the depth ratio and the step at which the run
 * faults.
 */
#include "wording/input_fault_wording.h"

#include <QCoreApplication>

#include "wording/figure_text.h"
#include "wording/input_help.h"

namespace {

// The inlet size by what it is for this inlet; in Japanese the form's label says that already.
QString InletSizeName(std::int32_t inletType)
{
    const QString name = InputShownName(TInputField::InletSize, inletType);
    // Inlet type 0 reads as the pipe diameter; any other value reads as the weir height.
    return inletType == 0 ? QCoreApplication::translate("Diagnostics", "%1 (pipe diameter)").arg(name)
                          : QCoreApplication::translate("Diagnostics", "%1 (weir height)").arg(name);
}

// Uses FigureText's default digit count, unlike the four digits of the fit report.
QString Figure(double value) { return QString::fromStdString(FigureText(value)); }

}  // namespace

QString InputFaultWords(const TSchemeAnalysis& a)
{
    const std::int32_t inletType = a.Figures.InletType;
    switch (a.Fault) {
    case TInputFault::None: break;
    case TInputFault::TankDivisionsAboveLimit:
        // The chained args fill %1 with the name and %2 with the limit's count.
        return QCoreApplication::translate("Diagnostics", "%1 above %2: the run is refused")
            .arg(InputShownName(TInputField::TankDivisions))
            .arg(kMaxTankDivisions);
    case TInputFault::TankDivisionsBelowZero:
        return QCoreApplication::translate("Diagnostics", "%1 below 0: the run is refused").arg(InputShownName(TInputField::TankDivisions));
    case TInputFault::NoTankDivisions:
        return QCoreApplication::translate("Diagnostics", "%1 is 0: the node heights divide by it").arg(InputShownName(TInputField::TankDivisions));
    case TInputFault::NoInletSize:
        // NoInletSize and NoWeirWidth share one source text and so one translation, differing only
        // in the input named.
        return QCoreApplication::translate("Diagnostics", "%1 is 0: the inlet velocity divides by it").arg(InletSizeName(inletType));
    case TInputFault::NoWeirWidth:
        return QCoreApplication::translate("Diagnostics", "%1 is 0: the inlet velocity divides by it")
            .arg(InputShownName(TInputField::WeirWidth, inletType));
    case TInputFault::NoFlow:
        return QCoreApplication::translate("Diagnostics", "%1 is 0: no water enters, Ar_in divides by the zero velocity")
            .arg(InputShownName(TInputField::FlowRate));
    case TInputFault::ArInBeyondSingle:
        // The pipe inlet names the flow rate and the inlet size. Any other inlet also names
        // WeirWidth, which the NoWeirWidth clause shows enters the inlet velocity.
        if (inletType == 0)
            return QCoreApplication::translate("Diagnostics", "Ar_in lies beyond the single-precision range: check %1, %2 and the temperatures")
                .arg(InputShownName(TInputField::FlowRate), InletSizeName(inletType));
        return QCoreApplication::translate("Diagnostics", "Ar_in lies beyond the single-precision range: check %1, %2, %3 and the temperatures")
            .arg(InputShownName(TInputField::FlowRate), InletSizeName(inletType), InputShownName(TInputField::WeirWidth, inletType));
    case TInputFault::KBeyondSingle:
        return QCoreApplication::translate("Diagnostics", "K lies beyond the single-precision range: check %1, %2 and %3")
            .arg(InputShownName(TInputField::Diffusivity), InputShownName(TInputField::TankVolume), InputShownName(TInputField::FlowRate));
    case TInputFault::DepthRatioBeyondSingle:
        return QCoreApplication::translate("Diagnostics", "DepthRatio lies beyond the single-precision range: check %1")
            .arg(InputShownName(TInputField::WaterDepth));
    case TInputFault::SameTemperatures:
        // The parenthesis gives the reason: LimitTheta divides by the difference between the two
        // temperatures, which is zero here.
        return QCoreApplication::translate("Diagnostics", "%1 equals %2: θ has no scale (LimitTheta divides by their difference)")
            .arg(InputShownName(TInputField::InletTemp), InputShownName(TInputField::InitialTemp));
    case TInputFault::LimitThetaBeyondSingle:
        return QCoreApplication::translate("Diagnostics", "LimitTheta lies beyond the single-precision range: check %1")
            .arg(InputShownName(TInputField::LimitTemp));
    case TInputFault::NoTimeDivisions:
        return QCoreApplication::translate("Diagnostics", "%1 is 0: the time step divides by it").arg(InputShownName(TInputField::TimeDivisions));
    case TInputFault::GridStepBeyondSingle:
        return QCoreApplication::translate("Diagnostics", "dz lies beyond the single-precision range: check %1 and %2")
            .arg(InputShownName(TInputField::WaterDepth), InputShownName(TInputField::InletSize, inletType));
    case TInputFault::NegativeTimeDivisions:
        return QCoreApplication::translate("Diagnostics", "%1 is negative: the run takes no time step and shows no profile")
            .arg(InputShownName(TInputField::TimeDivisions));
    // The four Ar_in cases are told apart: not finite, exactly zero, rounded to zero by a large
    // inlet velocity, and negative. Each names what to check differently.
    case TInputFault::ArInNotFinite:
        return QCoreApplication::translate("Diagnostics", "Ar_in is not a finite number: check the inputs");
    case TInputFault::ArInZero:
        return QCoreApplication::translate("Diagnostics", "Ar_in is 0 (inlet and tank water of the same density): the mixing layer has no finite depth and the run ends in its first step");
    case TInputFault::ArInLostToVelocity:
        return QCoreApplication::translate("Diagnostics", "Ar_in rounds to 0: the inlet velocity from %1 and %2 is so large that buoyancy no longer counts, and the run ends in its first step")
            .arg(InputShownName(TInputField::FlowRate), InletSizeName(inletType));
    case TInputFault::ArInNegative:
        return QCoreApplication::translate("Diagnostics", "Ar_in is negative: the mixing layer has no depth and the run ends in its first step");
    case TInputFault::NoWaterDepth:
        return QCoreApplication::translate("Diagnostics", "%1 is 0: the mixing layer divides by the depth ratio in the first step")
            .arg(InputShownName(TInputField::WaterDepth));
    case TInputFault::NegativeK:
        return QCoreApplication::translate("Diagnostics", "K is negative (a negative %1, %2 or %3): diffusion would run backwards")
            .arg(InputShownName(TInputField::Diffusivity), InputShownName(TInputField::TankVolume), InputShownName(TInputField::FlowRate));
    case TInputFault::NegativeDepthRatio:
        return QCoreApplication::translate("Diagnostics", "the depth ratio is negative (a negative %1 or %2)")
            .arg(InputShownName(TInputField::WaterDepth), InputShownName(TInputField::InletSize, inletType));
    case TInputFault::FiguresNotFinite:
        return QCoreApplication::translate("Diagnostics", "K or the depth ratio is not a finite number: check the inputs");
    case TInputFault::LayerDepthBeyondSingle:
        // Both figures come from the analysis, so the clause shows the values the depth
        // calculation saw.
        return QCoreApplication::translate("Diagnostics", "the mixing layer's depth lies beyond the single-precision range (Ar_in %1, depth ratio %2): the run ends in its first step")
            .arg(Figure(a.Figures.Ar_in), Figure(a.Figures.DepthRatio));
    case TInputFault::LayerSpansOneSpacing:
        // FaultStep is the step the analysis recorded, inserted as a whole number.
        return QCoreApplication::translate("Diagnostics", "the mixing layer spans exactly one grid spacing in step %1: its mean covers no node and the run ends there with an invalid operation")
            .arg(a.FaultStep);
    }
    // None, and any value the switch does not list, gives an empty QString.
    return {};
}
