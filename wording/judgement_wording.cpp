/*
 * Turns a run's judgement into translated clauses in the "Diagnostics" context. The finding picks
 * its text by case and fills in the node, t* and θ recorded with it. The range clause always
 * reports both extremes and the number of profiles judged. θ is printed with 3 digits by default,
 * 4 in the range clause and 2 for the outlet swing.
 */
#include "wording/judgement_wording.h"

#include <QCoreApplication>

#include "wording/figure_text.h"

namespace {

QString Theta(double theta, int digits = 3) { return QString::fromStdString(FigureText(theta, digits)); }

QString Time(double time) { return QString::fromStdString(TimeText(time)); }

QString LeftTheRange(const TRunJudgement& j)
{
    // RoseAbove reports the highest θ; every other finding that reaches here, FellBelow included,
    // reports the lowest.
    if (j.Finding == TRunFinding::RoseAbove)
        return QCoreApplication::translate("Diagnostics", "θ reached %1 at node %2 at t* = %3: the profile left the physical range")
            .arg(Theta(j.Highest.Theta), QString::number(j.Highest.Node), Time(j.Highest.Time));
    return QCoreApplication::translate("Diagnostics", "θ fell to %1 at node %2 at t* = %3: the profile left the physical range")
        .arg(Theta(j.Lowest.Theta), QString::number(j.Lowest.Node), Time(j.Lowest.Time));
}

}  // namespace

QString JudgementFindingWords(const TRunJudgement& j)
{
    switch (j.Finding) {
    case TRunFinding::NoProfile: return QCoreApplication::translate("Diagnostics", "the run stored no profile to judge");
    case TRunFinding::RoseAbove:
    case TRunFinding::FellBelow:
        // Leaving the range is the main finding; an outlet swing found in the same run is appended
        // after a semicolon.
        if (!j.OutletSwings) return LeftTheRange(j);
        return QCoreApplication::translate("Diagnostics", "%1; the outlet also oscillates from node to node").arg(LeftTheRange(j));
    case TRunFinding::OutletSwings:
        return QCoreApplication::translate("Diagnostics", "the outlet oscillates from node to node: nodes %1 to %2 swing by %3 or more at t* = %4")
            .arg(QString::number(j.OutletSwingFirstNode), QString::number(j.OutletSwingAt.Node), Theta(j.OutletSwing, 2),
                 Time(j.OutletSwingAt.Time));
    case TRunFinding::Smooth: break;
    }
    // Smooth, and any value the switch does not list, gives the smooth clause.
    return QCoreApplication::translate("Diagnostics", "θ stayed within 0…1 and the outlet is smooth");
}

QString JudgementRangeWords(const TRunJudgement& j)
{
    // The two extremes are printed with 4 digits, so values close to 0 or 1 stay distinguishable.
    return QCoreApplication::translate("Diagnostics", "θ from %1 (node %2, t* = %3) to %4 (node %5, t* = %6) over %7 stored profiles")
        .arg(Theta(j.Lowest.Theta, 4), QString::number(j.Lowest.Node), Time(j.Lowest.Time), Theta(j.Highest.Theta, 4),
             QString::number(j.Highest.Node), Time(j.Highest.Time), QString::number(j.ProfilesJudged));
}
