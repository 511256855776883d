/*
 * Turns a history entry into a report's lines. First comes the inlet type, then each input that
 * inlet type reads, with its shown text, then the figures in a fixed order.
 */
#include "history/report_lines.h"

#include "model/records/input_fields.h"

TReportLines ReportLines(const THistoryEntry& entry)
{
    const TTankParameters& params = entry.Run.Parameters;
    TReportLines lines;
    lines.InletType = params.InletType;
    for (TInputField field : kInputFields) {
        // InletType is always listed, shown as "pipe" for 0 and "slot" for any other value. The
        // other fields appear only where InputReadBy says this inlet type reads them.
        if (field != TInputField::InletType && !InputReadBy(field, params.InletType)) continue;
        lines.Inputs.push_back({field, field == TInputField::InletType ? (params.InletType == 0 ? "pipe" : "slot")
                                                                       : InputShownText(params, field)});
    }
    // The memo's figures; Qs, Eta1 and the limit time only where the outlet passed the limit.
    const bool passed = entry.Run.Tally.LimitStep > 0;
    for (THistoryFigure figure : {THistoryFigure::Ar_in, THistoryFigure::K, THistoryFigure::Qs, THistoryFigure::Eta1,
                                  THistoryFigure::Eta2, THistoryFigure::LimitHours, THistoryFigure::QsKWh,
                                  THistoryFigure::Eta1KWh, THistoryFigure::Eta2KWh}) {
        const bool atLimit = figure == THistoryFigure::Qs || figure == THistoryFigure::Eta1 || figure == THistoryFigure::LimitHours ||
                             figure == THistoryFigure::QsKWh || figure == THistoryFigure::Eta1KWh;
        // With LimitStep at 0 or below, the five limit figures are skipped, leaving only Ar_in, K,
        // Eta2 and Eta2KWh.
        if (atLimit && !passed) continue;
        lines.Figures.push_back({figure, HistoryFigureText(entry, figure)});
    }
    return lines;
}
