#include "history/report_lines.h"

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
        if (!InputReadBy(field, params.InletType)) continue;
        lines.Inputs.push_back({std::string(place.Label), InputShownText(params, field), std::string(InputFieldInfo(field).Unit)});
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
