/*
 * Formats a fit's result for the window and for scripts: the fitted diffusivity as the edit would
 * show it, whether that text may be offered, and the residuals of every reading as CSV.
 */
#include "fit/fit_report.h"

#include <charconv>

#include "files/printf_text.h"
#include "model/records/input_fields.h"

std::string DiffusivityAsEdit(double diffusivity)
{
    TTankParameters fitted;
    // Going through a record and InputShownText gives the edit's own digits, after the same
    // narrowing to float that a run applies.
    fitted.Diffusivity = static_cast<float>(diffusivity);
    return InputShownText(fitted, TInputField::Diffusivity);
}

TEditOffer EditOfferOf(const TDiffusivityFit& fit)
{
    const std::string text = DiffusivityAsEdit(fit.Fit.Diffusivity);
    double shown = 0;
    // If the parse fails, shown stays 0, and the text is reported as RoundsToZero.
    std::from_chars(text.data(), text.data() + text.size(), shown);
    if (!(shown > 0)) return TEditOffer::RoundsToZero;
    // The check uses the shown value, not the fitted one, because the edit's rounding can push it
    // out of the stable range.
    if (shown < fit.Fit.StableLow || shown > fit.Fit.StableHigh) return TEditOffer::OutsideStableRange;
    return TEditOffer::Offered;
}

std::string ResidualsCsv(const TSamplingPlan& plan, const TDiffusivityFit& fit)
{
    std::string csv = "line,time_h,t_star,sensor,height_m,measured_degC,modelled_degC,residual_degC\r\n";
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        const TSampledReading& sampled = plan.Readings[r];
        const TReading& reading = sampled.Reading;
        const TSensor& sensor = plan.Sensors[reading.Sensor];
        csv += std::to_string(reading.Line) + ',' + RoundTripText(reading.TimeHours) + ',' +
               RoundTripText(sampled.TimeFraction) + ',' + sensor.Label + ',' + RoundTripText(sensor.Height) + ',' +
               RoundTripText(reading.Temperature) + ',' + RoundTripText(fit.Modelled[r]) + ',' +
               RoundTripText(fit.Modelled[r] - reading.Temperature) + "\r\n";
    }
    return csv;
}
