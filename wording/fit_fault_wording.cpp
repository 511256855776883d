/*
 * Words why a fit cannot go ahead. UnfitWords covers a case that cannot be fitted,
 * MeasurementFileWords a faulty measurement file with its line and column, and LeftOutWords
 * readings the sampling plan dropped. Every text passes through translate in the "Fit" context.
 * Input fields are named by InputShownName, and numbers go through FigureText, Plain or Count.
 * UnfitWords words the two search-related reasons after its switch, because both need the range
 * that was searched.
 */
#include "wording/fit_fault_wording.h"

#include <QCoreApplication>

#include "wording/figure_text.h"
#include "wording/input_help.h"
#include "wording/remedy_wording.h"

namespace {

// Whole numbers with no digit grouping, as in "3" or "1200".
QString Count(std::int64_t count) { return QString::number(count); }

// Metres and hours as printf's %f writes them, without the zeros it pads with: 2.5, 10.
QString Plain(double value)
{
    // std::to_string writes six decimals: 2.5 becomes "2.500000", then "2.5". 10 becomes
    // "10.000000", then "10.", then "10". The zeros before the point are never reached, because
    // '.' stops the loop.
    std::string text = std::to_string(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return QString::fromStdString(text);
}

QString MeasurementFault(const EMeasurementFile& fault)
{
    const QString text = QString::fromStdString(fault.Text);
    // Each kind is a fixed sentence; where one quotes Text, it is the cell or header as read from
    // the file.
    switch (fault.Fault) {
    case TMeasurementFault::Unreadable: return QCoreApplication::translate("Fit", "%1: cannot be read").arg(text);
    case TMeasurementFault::NoHeader:
        return QCoreApplication::translate("Fit", "no header row; the first line names the columns: time_h, then each sensor's height in m");
    case TMeasurementFault::NoTimeColumn:
        return QCoreApplication::translate("Fit", "\"%1\" where the header row begins with time_h").arg(text);
    case TMeasurementFault::NoHeight:
        return QCoreApplication::translate("Fit", "\"%1\" is no height: a sensor's column is headed by its height above the tank bottom in m")
            .arg(text);
    case TMeasurementFault::NoSensorColumn: return QCoreApplication::translate("Fit", "no sensor column after time_h");
    case TMeasurementFault::RepeatedColumn:
        return QCoreApplication::translate("Fit", "a second column headed \"%1\"; outlet, inlet and flow_m3_per_h head one column each at most")
            .arg(text);
    case TMeasurementFault::CellBeyondSensors:
        return QCoreApplication::translate("Fit", "\"%1\" beyond the last sensor column of the header row").arg(text);
    case TMeasurementFault::NoTime:
        return QCoreApplication::translate("Fit", "no time: each row begins with the hours since charging began");
    case TMeasurementFault::NoTimeNumber: return QCoreApplication::translate("Fit", "\"%1\" is no time in hours").arg(text);
    case TMeasurementFault::TimeBeforeCharging:
        return QCoreApplication::translate("Fit", "time %1 h lies before charging began").arg(text);
    case TMeasurementFault::NoTemperature: return QCoreApplication::translate("Fit", "\"%1\" is no temperature in °C").arg(text);
    case TMeasurementFault::NoReading: return QCoreApplication::translate("Fit", "no temperature reading after the header row");
    case TMeasurementFault::NothingWithinRun:
        return QCoreApplication::translate("Fit", "no reading lies within the run (t* ≤ 1) and the water of this case");
    }
    // Reached only by a value outside the listed kinds; the result is then empty.
    return {};
}

}  // namespace

QString UnfitWords(const TUnfitCase& unfit)
{
    const QString file = QString::fromStdString(unfit.File);
    switch (unfit.Reason) {
    case TUnfitReason::CaseUnreadable:
        // Detail is optional; when it is empty the sentence stops after "cannot be read".
        if (unfit.Detail.empty()) return QCoreApplication::translate("Fit", "%1 cannot be read").arg(file);
        return QCoreApplication::translate("Fit", "%1 cannot be read (%2)").arg(file, QString::fromStdString(unfit.Detail));
    // Here Detail already holds the whole reason, so only the file name is put before it and
    // nothing is translated.
    case TUnfitReason::ValueUnreadable: return QStringLiteral("%1: %2").arg(file, QString::fromStdString(unfit.Detail));
    case TUnfitReason::TankDivisionsNotRun:
        // Names the field as the window shows it, with the value the case gave and the range that
        // can be run.
        return QCoreApplication::translate("Fit", "%1: %2 %3 cannot be run; 1 to %4 can")
            .arg(file, InputShownName(TInputField::TankDivisions), Count(unfit.TankDivisions), Count(kMaxTankDivisions));
    case TUnfitReason::NoTimeStep:
        return QCoreApplication::translate("Fit", "%1: %2 %3 takes no time step")
            .arg(file, InputShownName(TInputField::TimeDivisions), Count(unfit.TimeDivisions));
    case TUnfitReason::NoTemperatureRise:
        return QCoreApplication::translate("Fit", "%1 equals %2: the charge changes no temperature, and no diffusivity shows")
            .arg(InputShownName(TInputField::InletTemp), InputShownName(TInputField::InitialTemp));
    case TUnfitReason::TooFewReadings:
        return QCoreApplication::translate("Fit", "the measurements hold %1 reading(s) after t = 0 within the run; a fit needs 2 "
                                                  "at least to tell one diffusivity from another")
            .arg(Count(unfit.Readings));
    case TUnfitReason::NoMeasuredRise:
        // kMeasuredRise is a fraction; the integer cast truncates the percentage, so a rise of
        // 0.25 shows as 25.
        return QCoreApplication::translate("Fit", "no reading after t = 0 has gone %1 % of the way from %2 to %3: the "
                                                  "measurements show no charge, and no diffusivity shows")
            .arg(Count(static_cast<std::int64_t>(kMeasuredRise * 100)), InputShownName(TInputField::InitialTemp),
                 InputShownName(TInputField::InletTemp));
    case TUnfitReason::MinimumAtSearchBound:
    case TUnfitReason::NoStableDiffusivity: break;
    }
    // Both remaining reasons quote the searched range to four significant digits.
    const QString low = QString::fromStdString(FigureText(unfit.LowestDiffusivity, 4));
    const QString high = QString::fromStdString(FigureText(unfit.HighestDiffusivity, 4));
    if (unfit.Reason == TUnfitReason::MinimumAtSearchBound) {
        // The arguments are swapped here so that %1 is the high end, yet the sentence still reads
        // low to high through "%2 and %1".
        if (unfit.AtHighEnd)
            return QCoreApplication::translate("Fit", "the misfit is least at the high end of the range searched (%1 m²/h): "
                                                      "the measurements do not pin the diffusivity between %2 and %1 m²/h")
                .arg(high, low);
        return QCoreApplication::translate("Fit", "the misfit is least at the low end of the range searched (%1 m²/h): "
                                                  "the measurements do not pin the diffusivity between %1 and %2 m²/h")
            .arg(low, high);
    }
    const QString tank = InputShownName(TInputField::TankDivisions), time = InputShownName(TInputField::TimeDivisions);
    // RemedyWords is asked about the analysis held in Middle; if it gives nothing, the "; %7" tail
    // is dropped.
    const QString remedy = RemedyWords(unfit.Middle);
    if (remedy.isEmpty())
        return QCoreApplication::translate("Fit", "no diffusivity between %1 and %2 m²/h runs stably on this grid (%3 %4, %5 %6)")
            .arg(low, high, tank, Count(unfit.TankDivisions), time, Count(unfit.TimeDivisions));
    return QCoreApplication::translate("Fit", "no diffusivity between %1 and %2 m²/h runs stably on this grid (%3 %4, %5 %6); %7")
        .arg(low, high, tank, Count(unfit.TankDivisions), time, Count(unfit.TimeDivisions), remedy);
}

QString MeasurementFileWords(const EMeasurementFile& fault)
{
    const QString reason = MeasurementFault(fault);
    if (fault.Line == 0) return reason;
    if (fault.Column == 0) return QCoreApplication::translate("Fit", "line %1: %2").arg(Count(fault.Line), reason);
    return QCoreApplication::translate("Fit", "line %1, column %2: %3").arg(Count(fault.Line), Count(fault.Column), reason);
}

QString LeftOutWords(const TLeftOut& leftOut, const TSamplingPlan& plan)
{
    // PastTheRun counts readings from a line onward; the two sensor reasons break out so the
    // sensor can be looked up once.
    switch (leftOut.Reason) {
    case TLeftOutReason::BelowTheBottom:
    case TLeftOutReason::AboveTheWater: break;
    case TLeftOutReason::PastTheRun:
        return QCoreApplication::translate("Fit", "%1 reading(s) after the run's end (t* > 1, %2 h), from line %3 on, are left out")
            .arg(Count(leftOut.Readings), Plain(leftOut.RunHours), Count(leftOut.FirstLine));
    }
    // For the two sensor reasons, leftOut.Sensor must index plan.Sensors.
    const TSensor& sensor = plan.Sensors[std::size_t(leftOut.Sensor)];
    if (leftOut.Reason == TLeftOutReason::BelowTheBottom)
        return QCoreApplication::translate("Fit", "sensor %1 (column %2): below the tank bottom; its readings are left out")
            .arg(QString::fromStdString(sensor.Label), Count(sensor.Column));
    // The water depth goes through Plain, so 2.5 m is not written as 2.500000.
    return QCoreApplication::translate("Fit", "sensor %1 (column %2): above the water, %3 m deep; its readings are left out")
        .arg(QString::fromStdString(sensor.Label), Count(sensor.Column), Plain(leftOut.WaterDepth));
}
