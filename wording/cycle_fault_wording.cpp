/*
 * Turns faults found in a cycle's schedule, start profile, settings and case, and in its run, into
 * messages translated under the "Cycle" context. A schedule fault gets what is wrong from
 * ScheduleReason and what would be accepted from ScheduleAccepted, and Located puts a line, cell
 * and text in front when the fault has a place. Start-profile faults pass through Located too,
 * with the cell worded as a spreadsheet column. Setting, case, run and layer faults build their
 * sentences straight from the fault's own fields.
 */
#include "wording/cycle_fault_wording.h"

#include <QCoreApplication>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Three decimals in metres, so 2.5 reads "2.500".
QString Metres(double value) { return QString::number(value, 'f', 3); }

// Every enumerator returns its own text; the empty string after the switch is reached only by a
// value outside the enumeration.
QString ScheduleReason(TScheduleFault fault)
{
    switch (fault) {
    case TScheduleFault::Unreadable: return QCoreApplication::translate("Cycle", "cannot be read");
    case TScheduleFault::NoPhase: return QCoreApplication::translate("Cycle", "no phase");
    case TScheduleFault::MissingCell: return QCoreApplication::translate("Cycle", "the row ends early");
    case TScheduleFault::CellBeyondRow: return QCoreApplication::translate("Cycle", "a cell beyond inlet_temp_degC");
    case TScheduleFault::NoDuration: return QCoreApplication::translate("Cycle", "no duration");
    case TScheduleFault::DurationNotPositive: return QCoreApplication::translate("Cycle", "a duration of 0 or less");
    case TScheduleFault::UnknownDirection: return QCoreApplication::translate("Cycle", "an unknown direction");
    case TScheduleFault::NoFlow: return QCoreApplication::translate("Cycle", "no flow on a flow row");
    case TScheduleFault::FlowNotPositive: return QCoreApplication::translate("Cycle", "a flow of 0 or less");
    case TScheduleFault::FlowOnIdle: return QCoreApplication::translate("Cycle", "a flow or temperature on an idle row");
    case TScheduleFault::NoTemperature: return QCoreApplication::translate("Cycle", "no inlet temperature");
    case TScheduleFault::TemperatureOutOfRange:
        return QCoreApplication::translate("Cycle", "an inlet temperature outside 0 … 100 °C");
    }
    return {};
}

QString ScheduleAccepted(TScheduleFault fault)
{
    switch (fault) {
    // An unreadable schedule has no "accepted" text, and ScheduleFileWords gives its reason alone
    // when the fault has no line.
    case TScheduleFault::Unreadable: break;
    case TScheduleFault::NoPhase:
        return QCoreApplication::translate("Cycle", "one row per phase: duration_h,direction,flow_m3_per_h,inlet_temp_degC");
    case TScheduleFault::MissingCell:
        return QCoreApplication::translate(
            "Cycle", "four cells duration_h,direction,flow_m3_per_h,inlet_temp_degC (idle: the last two empty)");
    case TScheduleFault::CellBeyondRow: return QCoreApplication::translate("Cycle", "nothing after the fourth cell");
    // Faults that fall through share one accepted text, since the same value would mend either.
    case TScheduleFault::NoDuration:
    case TScheduleFault::DurationNotPositive: return QCoreApplication::translate("Cycle", "a number of hours above 0");
    case TScheduleFault::UnknownDirection: return QCoreApplication::translate("Cycle", "charge, discharge or idle");
    case TScheduleFault::NoFlow:
    case TScheduleFault::FlowNotPositive: return QCoreApplication::translate("Cycle", "a flow in m³/h above 0");
    case TScheduleFault::FlowOnIdle: return QCoreApplication::translate("Cycle", "an empty cell on an idle row");
    case TScheduleFault::NoTemperature:
    case TScheduleFault::TemperatureOutOfRange: return QCoreApplication::translate("Cycle", "a temperature from 0 to 100 °C");
    }
    return {};
}

// Where and what: "line 2, cell 1: "0": <reason>; accepted: <accepted>", the cell and the text left
// out where there is none. `column` words the cell as a spreadsheet's column (the start profile).
QString Located(int line, int cell, const std::string& text, const QString& reason, const QString& accepted, bool column)
{
    QString where = cell > 0 ? (column ? QCoreApplication::translate("Cycle", "line %1, column %2")
                                       : QCoreApplication::translate("Cycle", "line %1, cell %2"))
                                   .arg(line)
                                   .arg(cell)
                             : QCoreApplication::translate("Cycle", "line %1").arg(line);
    // The two-argument arg fills both places in one pass, so a "%1" inside the quoted text is
    // never substituted again.
    if (!text.empty()) where = QCoreApplication::translate("Cycle", "%1: \"%2\"").arg(where, Q(text));
    // Fills all three places in one pass, so markers inside the reason or the accepted text stay
    // as written.
    return QCoreApplication::translate("Cycle", "%1: %2; accepted: %3").arg(where, reason, accepted);
}

}  // namespace

QString ScheduleFileWords(const EScheduleFile& fault)
{
    const QString reason = ScheduleReason(fault.Fault);
    if (fault.Line == 0) return reason;
    return Located(fault.Line, fault.Cell, fault.Text, reason, ScheduleAccepted(fault.Fault), false);
}

QString ScheduleCellWords(const EScheduleFile& fault)
{
    // Gives the reason and the accepted text with no place, whatever Line, Cell and Text hold.
    return QCoreApplication::translate("Cycle", "%1; accepted: %2").arg(ScheduleReason(fault.Fault), ScheduleAccepted(fault.Fault));
}

QString StartProfileWords(const EStartProfile& fault)
{
    // The readings must reach within `gap` of the bottom and of the surface, that is at or below
    // gap and at or above depth − gap.
    const double gap = kStartSpanGap * fault.WaterDepthM;
    switch (fault.Fault) {
    case TStartFault::HeightOutsideWater:
        // Every start-profile fault passes column = true, so its cell is worded as a spreadsheet
        // column.
        return Located(fault.Line, fault.Cell, fault.Text, QCoreApplication::translate("Cycle", "a height outside the water"),
                       QCoreApplication::translate("Cycle", "a height from 0 to the water depth, %1 m").arg(Metres(fault.WaterDepthM)),
                       true);
    case TStartFault::DoesNotSpanTheTank:
        return Located(fault.Line, fault.Cell, fault.Text, QCoreApplication::translate("Cycle", "the readings do not span the tank"),
                       QCoreApplication::translate("Cycle", "readings at or below %1 m and at or above %2 m")
                           .arg(Metres(gap), Metres(fault.WaterDepthM - gap)),
                       true);
    case TStartFault::TemperatureOutOfRange:
        return Located(fault.Line, fault.Cell, fault.Text, QCoreApplication::translate("Cycle", "a temperature outside 0 … 100 °C"),
                       QCoreApplication::translate("Cycle", "a temperature from 0 to 100 °C"), true);
    }
    return {};
}

QString CycleSettingWords(const ECycleSetting& fault)
{
    QString accepted;
    // The switch has no default, so an enumerator not listed here leaves `accepted` empty.
    switch (fault.Fault) {
    case TSettingFault::OtherInlet:
        accepted = QCoreApplication::translate("Cycle", "pipe:DIAMETER or slot:HEIGHTxWIDTH, in m above 0");
        break;
    case TSettingFault::UValue: accepted = QCoreApplication::translate("Cycle", "a U-value of 0 W/m²K or more"); break;
    case TSettingFault::Ambient: accepted = QCoreApplication::translate("Cycle", "a temperature from -50 to 100 °C"); break;
    case TSettingFault::Days: accepted = QCoreApplication::translate("Cycle", "1 day or more"); break;
    case TSettingFault::PeriodicCriterion: accepted = QCoreApplication::translate("Cycle", "a change in K above 0"); break;
    case TSettingFault::RowInterval: accepted = QCoreApplication::translate("Cycle", "a number of hours above 0"); break;
    case TSettingFault::PortOutsideTank:
        accepted = QCoreApplication::translate("Cycle", "a height from 0 to %1 m, the water's depth").arg(fault.DepthM);
        break;
    case TSettingFault::PortsTogether:
        accepted = QCoreApplication::translate("Cycle", "a height one node spacing or more away from the other port");
        break;
    }
    // Reads "flag value: accepted: …", echoing the flag and the value as given.
    return QCoreApplication::translate("Cycle", "%1 %2: accepted: %3").arg(Q(fault.Flag), Q(fault.Value), accepted);
}

QString CycleCaseWords(const ECycleCase& fault)
{
    // Case faults concern the whole case, so they carry no place and no accepted text.
    switch (fault.Fault) {
    case TCaseFault::TankDivisionsTooFew: return QCoreApplication::translate("Cycle", "a cycle needs 4 tank divisions or more");
    case TCaseFault::SameTemperatures:
        return QCoreApplication::translate("Cycle", "the case's initial and inlet temperatures are the same: no scale to charge on");
    case TCaseFault::NoFlow:
        return QCoreApplication::translate("Cycle", "the case has no flow rate, tank volume or water depth above 0");
    case TCaseFault::NoTimeStep: return QCoreApplication::translate("Cycle", "the case has no time divisions");
    }
    return {};
}

QString CycleRunFaultWords(const EMathError& fault, int day, int phase)
{
    // The error's own message comes first, and the day, phase and step follow in brackets with the
    // note that nothing was written.
    return QCoreApplication::translate("Cycle", "%1 (day %2, phase %3, step %4; nothing written)")
        .arg(Q(fault.Message()))
        .arg(day)
        .arg(phase)
        .arg(fault.Step());
}

QString LayerFaultWords(const ELayerSpansOneSpacing& fault)
{
    // Words the layer fault from its own Day, Phase and Step, and names the two changes the
    // sentence proposes.
    return QCoreApplication::translate("Cycle",
                                       "day %1, phase %2: the mixing layer would span one node spacing in step %3, where it has "
                                       "no mean; more tank divisions or a faster flow start it deeper (nothing written)")
        .arg(fault.Day)
        .arg(fault.Phase)
        .arg(fault.Step);
}
