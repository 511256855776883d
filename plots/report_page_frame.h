// What every report page shares: A4 portrait laid out in tenths of a millimetre, the heading with
// the case's project, client, author and checker, tables of text, and the PDF written whole.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "history/report_fields.h"

class QPagedPaintDevice;
class QPainter;

// What heads a report: the program that made it, the case it is of and when, and the case's fields.
struct TReportHeading {
    QString Program;
    QString CaseFolder;
    QDateTime When;
    TReportFields Fields;
};

// The sizes a page is laid out in, tenths of a millimetre.
inline constexpr double kReportTextSize = 32;  // 3.2 mm, about 9 pt
inline constexpr double kReportLine = 46;

QFont ReportFont(double size, bool bold = false);

// The left edges of columns sharing `width` from `left` in proportion to `shares`, and the right
// edge of the last.
std::vector<double> ReportColumnEdges(double left, double width, const std::vector<double>& shares);

// Scales and moves the painter so that it draws in tenths of a millimetre from the page's corner;
// returns the page inside its margins.
QRectF BeginReportPage(QPainter& painter, QPagedPaintDevice& device);

class TReportPageFrame {
    Q_DECLARE_TR_FUNCTIONS(TReportPageFrame)

public:
    // The title, the fields in a box of two columns, then the case, the program and the date;
    // returns the height used from `page.top()`.
    static double PaintHeading(QPainter& painter, const QRectF& page, const QString& title, const TReportHeading& heading,
                               const QStringList& moreLines = {});
    // A table with its header row in bold, a rule under it and light rules between the rows;
    // `shares` are the columns' relative widths, the first column left-aligned and the others
    // right. Cells wrap. Returns the height used.
    static double PaintTable(QPainter& painter, const QRectF& area, const QStringList& header, const QList<QStringList>& rows,
                             const std::vector<double>& shares, double textSize = kReportTextSize);
    // A bold heading; returns the height used.
    static double PaintSectionHeading(QPainter& painter, double left, double top, const QString& text);
};

// A report as a PDF document of A4 pages, fonts embedded; `paint` draws the pages.
QByteArray ReportPdf(const QString& title, const QString& creator, const std::function<void(QPagedPaintDevice&)>& paint);
// The PDF written whole or not at all; false when it could not be (or there was nothing to write).
bool WriteReportBytes(const QString& file, const QByteArray& pdf);
