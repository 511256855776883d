#include "history/report_lines.h"

#include "command/input_phase.h"
#include "files/run_csv.h"
#include "platform/conversions.h"

TReportLines ReportLines(const THistoryEntry& entry)
{
    const TTankParameters& params = entry.Run.Parameters;
    const TTankResults& results = entry.Run.Results;
    TReportLines lines;
    for (TInputField field : kInputFields) {
        const TInputPlace& place = InputPlaceFor(field, params.InletType);
        if (field == TInputField::InletType) {
            lines.Inputs.push_back({std::string(place.Label), "", ""});
            continue;
        }
        if (place.Edit == 0) continue;  // the weir width of a pipe inlet, which the run does not read
        lines.Inputs.push_back({std::string(place.Label), ShownText(params, field), std::string(InputFieldInfo(field).Unit)});
    }
    // The memo's own lines; Qs and Eta1 only where the outlet passed the limit.
    lines.Figures.push_back("Ar_in: " + FloatToStrF(results.Ar_in, ffFixed, 7, 3));
    lines.Figures.push_back("K    : " + FloatToStrF(results.K, ffFixed, 7, 3));
    if (entry.Run.Tally.LimitStep > 0) {
        lines.Figures.push_back("Qs   : " + FloatToStrF(results.Qs, ffFixed, 5, 3));
        lines.Figures.push_back("Eta1 : " + FloatToStrF(results.Eta1, ffFixed, 5, 3));
    }
    lines.Figures.push_back("Eta2 : " + FloatToStrF(results.Eta2, ffFixed, 5, 3));
    if (entry.Run.Tally.LimitStep > 0)
        lines.Figures.push_back("limit_time_h: " + HistoryFigureText(entry, THistoryFigure::LimitHours));
    return lines;
}
