/*
 * Builds the outlet table in memory from the run's samples, one CR LF row each, and writes it
 * whole through ReplaceTextFile.
 */
#include "files/outlet_csv.h"

#include "files/atomic_text_file.h"
#include "files/printf_text.h"
#include "model/engineering_figures.h"

std::string OutletCsv(const TFinishedRun& run)
{
    std::string csv = "step,t_star,time_h,theta,T_outlet_degC\r\n";
    for (const TOutletSample& sample : run.Outlet.Samples) {
        csv += std::to_string(sample.Step) + ',' + RoundTripText(SampleTimeStar(run.Outlet, sample)) + ',' +
               RoundTripText(SampleHours(run.Parameters, run.Outlet, sample)) + ',' + RoundTripText(sample.Theta) +
               ',' + RoundTripText(OutletTemperatureC(run.Parameters, sample.Theta)) + "\r\n";
    }
    return csv;
}

bool WriteOutletCsv(const std::filesystem::path& file, const TFinishedRun& run)
{
    // With no memo given, a failed write shows only in the false result.
    return ReplaceTextFile(file, OutletCsv(run), nullptr);
}
