#include "plots/run_report.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QApplication>
#include <QPalette>

#include "chart/chart_replay.h"
#include "files/atomic_text_file.h"
#include "wording/diagnosis_wording.h"
#include "history/report_lines.h"
#include "platform/painter_canvas.h"

namespace {

// The page is laid out in tenths of a millimetre on A4 portrait.
constexpr double kPageWidth = 2100;
constexpr double kMargin = 150;
constexpr double kColumnGap = 60;
constexpr int kTextSize = 32;   // 3.2 mm, about 9 pt
constexpr int kTitleSize = 60;
constexpr double kLine = 46;
// The chart's part of the client area: the frame with its labels.
const QRect kChartArea(0, 0, 410, 520);

QFont PageFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Lines wrapped into the column from `top`; returns the height they took.
double DrawLines(QPainter& painter, const QStringList& lines, double left, double top, double width)
{
    double y = top;
    for (const QString& line : lines) {
        const QRectF room(left, y, width, 10000);
        QRectF used;
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line, &used);
        y += std::max(used.height(), kLine * 0.8) + kLine * 0.2;
    }
    return y - top;
}

// The summary, then the numbers, the reason and the remedy, a line each.
QStringList WordedLines(const TDiagnosisWords& words)
{
    QStringList lines{words.Summary};
    for (const QString& line : words.Detail.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line != words.Summary) lines << line;
    return lines;
}

QStringList Texts(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts;
}

}  // namespace

TReportPage::TReportPage(const THistoryEntry& entry, TReportHeading heading, const TCycleReport* cycle)
    : entry_(entry), heading_(std::move(heading)), cycle_(cycle)
{
}

void TReportPage::Paint(QPagedPaintDevice& device) const
{
    QPainter painter(&device);
    const double unitsPerDeviceDot = 254.0 / device.logicalDpiX();
    painter.scale(1 / unitsPerDeviceDot, 1 / unitsPerDeviceDot);
    // The painter's origin is the printable area's corner; the page's own corner lies the margins
    // before it.
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    painter.translate(-printable.left() * 10, -printable.top() * 10);
    const double width = kPageWidth - 2 * kMargin;
    const double column = (width - kColumnGap) / 2;
    const TReportLines lines = ReportLines(entry_);

    painter.setPen(Qt::black);
    painter.setFont(PageFont(kTitleSize, true));
    double y = kMargin;
    painter.drawText(QPointF(kMargin, y + kTitleSize), heading_.Title);
    y += kTitleSize * 1.8;
    painter.setFont(PageFont(kTextSize));
    y += DrawLines(painter,
                   {tr("Case: %1").arg(QDir::toNativeSeparators(heading_.CaseFolder)),
                    tr("Run %1, ended %2; report of %3")
                        .arg(entry_.Number)
                        .arg(QString::fromStdString(entry_.Time), heading_.When.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                    tr("Program: %1").arg(heading_.Program)},
                   kMargin, y, width);
    y += kLine * 0.5;

    // Inputs on the left, figures and diagnostics on the right.
    const double top = y;
    painter.setFont(PageFont(kTextSize, true));
    painter.drawText(QPointF(kMargin, y + kTextSize), tr("Inputs"));
    painter.setFont(PageFont(kTextSize));
    y += kLine * 1.2;
    for (const TReportInput& input : lines.Inputs) {
        painter.drawText(QPointF(kMargin, y + kTextSize), QString::fromStdString(input.Label));
        const QString value = QString::fromStdString(input.Text + (input.Unit.empty() ? "" : " " + input.Unit));
        painter.drawText(QRectF(kMargin + column * 0.55, y, column * 0.45, kLine), Qt::AlignLeft | Qt::AlignTop, value);
        y += kLine;
    }
    const double inputsBottom = y;

    const double right = kMargin + column + kColumnGap;
    y = top;
    const auto section = [&](const QString& heading, const QStringList& body) {
        painter.setFont(PageFont(kTextSize, true));
        painter.drawText(QPointF(right, y + kTextSize), heading);
        painter.setFont(PageFont(kTextSize));
        y += kLine * 1.2;
        y += DrawLines(painter, body, right, y, column) + kLine * 0.4;
    };
    section(tr("Figures"), Texts(lines.Figures));
    // The diagnostics as the status bar words them, in the user's language.
    section(tr("Verdict on the inputs"), WordedLines(InputDiagnosisWords(entry_.InputVerdict)));
    section(tr("Judgement of the profiles"), WordedLines(RunDiagnosisWords(entry_.Judgement)));

    // The chart as the window drew it, scaled into the rest of the page.
    const double chartTop = std::max(inputsBottom, y) + kLine * 0.5;
    const double pageBottom = printable.height() * 10 + printable.top() * 10 - kMargin * 0.5;
    const double scale = std::min(width / kChartArea.width(), (pageBottom - chartTop) / kChartArea.height());
    painter.save();
    painter.translate(kMargin + (width - kChartArea.width() * scale) / 2, chartTop);
    painter.scale(scale, scale);
    painter.fillRect(kChartArea, QApplication::palette().color(QPalette::Window));
    TPainterCanvas canvas(painter, kChartArea);
    ReplayChart(canvas, entry_.Run);
    painter.restore();

    if (cycle_ == nullptr) return;
    device.newPage();
    TCycleReportPage(*cycle_).Paint(painter, QRectF(kMargin, kMargin, width, pageBottom - kMargin));
}

QByteArray TReportPage::Pdf() const
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle(heading_.Title);
        writer.setCreator(heading_.Program);
        Paint(writer);
    }
    return pdf;
}

bool TReportPage::WritePdf(const QString& file) const
{
    const QByteArray pdf = Pdf();
    return !pdf.isEmpty() && ReplaceTextFile(file.toStdString(), std::string_view(pdf.constData(), pdf.size()), nullptr);
}
