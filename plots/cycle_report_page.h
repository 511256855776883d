// The report's second page after an operating cycle: the schedule, the settings, a table of the
// phases (heat in, out, usable, lost, stored, the balance's residual, the outlet, the verdict) and
// the cycle's three plots, on the report's A4 page.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "cycle/cycle_record.h"
#include "cycle/cycle_settings.h"
#include "cycle/cycle_tally.h"
#include "cycle/schedule.h"

class QPainter;
class QRectF;

// What the page shows, kept by the window from the last cycle that went through.
struct TCycleReport {
    QString CaseFolder;
    TSchedule Schedule;
    TCycleSettings Settings;
    TCycleResult Result;
    TCycleRecord Record;
};

class TCycleReportPage {
    Q_DECLARE_TR_FUNCTIONS(TCycleReportPage)

public:
    explicit TCycleReportPage(const TCycleReport& cycle) : cycle_(cycle) {}

    // Paints the page into `page`, given in tenths of a millimetre with the report's margins
    // already inside it.
    void Paint(QPainter& painter, const QRectF& page) const;

private:
    const TCycleReport& cycle_;
};
