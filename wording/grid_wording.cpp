/*
 * Builds the status bar's sentences about the recommended grid in the "Grid" translation context.
 * Inputs are named through InputShownName, so Japanese shows the form's labels and English shows
 * the record names. The three functions do not depend on one another.
 */
#include "wording/grid_wording.h"

#include <QCoreApplication>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/records/tank_results.h"
#include "wording/figure_text.h"
#include "wording/input_fault_wording.h"
#include "wording/input_help.h"

QString GridTypedWords(const QString& tankBefore, const QString& timeBefore, const TGridRecommendation& grid)
{
    const QString tankAfter = QString::number(grid.TankDivisions);
    const QString timeAfter = QString::number(grid.TimeDivisions);
    // Compares the edits' text with QString::number's output, so a typed "0625" counts as a change
    // to "625", and only the exact texts "625" and "1666" count as already holding 625 × 1666.
    if (tankBefore == tankAfter && timeBefore == timeAfter)
        return QCoreApplication::translate("Grid", "The edits already hold the recommended grid, %1 × %2").arg(tankAfter, timeAfter);
    return QCoreApplication::translate("Grid", "Recommended grid typed: %1 %2 → %3, %4 %5 → %6")
        .arg(InputShownName(TInputField::TankDivisions), tankBefore, tankAfter, InputShownName(TInputField::TimeDivisions),
             timeBefore, timeAfter);
}

QString NoGridWords(const TGridRecommendation& grid, std::int32_t inletType)
{
    switch (grid.Outcome) {
    case TGridOutcome::Found: break;
    // Builds a throwaway analysis that carries only the fault, a BadInput verdict and the inlet
    // type. This lets InputFaultWords phrase the fault and name the inlet size for this inlet; the
    // other fields keep their defaults.
    case TGridOutcome::InputsFault: {
        TSchemeAnalysis fault;
        fault.Verdict = TSchemeVerdict::BadInput;
        fault.Fault = grid.Fault;
        fault.Figures.InletType = inletType;
        return QCoreApplication::translate("Grid", "No grid mends these inputs: %1").arg(InputFaultWords(fault));
    }
    case TGridOutcome::BeyondFinestGrid:
        // Each chained arg fills the lowest marker left: the name goes into %1, kMaxTankDivisions
        // into %2, and the two figures into %3 and %4.
        return QCoreApplication::translate("Grid", "No grid to recommend: even %1 %2 leave Pe at %3, above %4")
            .arg(InputShownName(TInputField::TankDivisions))
            .arg(kMaxTankDivisions)
            .arg(QString::fromStdString(FigureText(grid.PecletAtFinest)), QString::fromStdString(FigureText(kPecletLimit)));
    case TGridOutcome::NoFineTimeDivisions:
        return QCoreApplication::translate("Grid", "No grid to recommend: no %1 make a grid that resolves the fronts stable")
            .arg(InputShownName(TInputField::TimeDivisions));
    }
    // Found, and any value outside the switch, gives an empty string.
    return {};
}

QString CheckInputsWords(const std::vector<TInputField>& inputs, const std::vector<QString>& typed, std::int32_t inletType)
{
    if (inputs.empty()) return {};
    QStringList named;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        named << QCoreApplication::translate("Grid", "%1 (%2)").arg(InputShownName(inputs[i], inletType), i < typed.size() ? typed[i] : QString());
    return QCoreApplication::translate("Grid", "Check %1.").arg(named.join(QCoreApplication::translate("Grid", ", ")));
}
