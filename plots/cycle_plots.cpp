#include "plots/cycle_plots.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLinearGradient>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>

#include "files/atomic_text_file.h"
#include "plots/plot_palette.h"
#include "wording/phase_words.h"

namespace {

// The picture's layout in its own pixels. The outlet and the colour map share the time axis, so
// their plot areas span the same columns; the charts are placed so that each plot area lies where
// the panels say.
constexpr int kCyclePictureWidth = 1500;
constexpr int kCyclePictureHeight = 1000;
const QRectF kOutletChart(0, 0, 1050, 430);
const QRectF kFieldChart(0, 430, 1050, 570);
const QRectF kProfilesChart(1050, 0, 450, 1000);
const TCyclePanels kCyclePanels{QRectF(90, 50, 860, 290), QRectF(1125, 50, 340, 620), QRectF(90, 480, 860, 440),
                                QRectF(975, 480, 22, 440)};
// The profiles of the phases' ends shown: every one up to this many, else the first day's and the
// last day's (a year of days would be a legend nobody reads).
constexpr std::size_t kAllProfilesUpTo = 12;
// The sizes of the texts drawn over the charts, as the charts' own (a 9 pt font on a 96 dpi image).
constexpr int kCycleTextPixels = 12;
constexpr int kCycleTitlePixels = 15;

// The colour map's stops, dark blue through pale yellow to dark red: temperatures read as cold
// and hot at a glance, and the middle stays apart from the white around the map.
struct TColourStop {
    double At;
    int Red, Green, Blue;
};
constexpr TColourStop kFieldStops[] = {
    {0.0, 49, 54, 149}, {0.25, 116, 173, 209}, {0.5, 254, 224, 144}, {0.75, 244, 109, 67}, {1.0, 165, 0, 38}};

// Ticks at round values over the span: 1, 2 or 5 times a power of ten, about five of them.
double CycleTickStep(double span)
{
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    return (scaled < 1.5 ? 1 : scaled < 3.5 ? 2 : scaled < 7.5 ? 5 : 10) * power;
}

// Hours tick at the day's natural divisions: 1, 2, 3, 6 or 12 h, or whole days.
double HourTickStep(double spanHours)
{
    for (const double step : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0, 12.0, 24.0})
        if (spanHours / step <= 12) return step;
    return 24 * std::ceil(spanHours / 24 / 12);
}

// The decimals that write every multiple of the step exactly: 0.25 needs two.
int DecimalsFor(double step)
{
    int decimals = 0;
    for (double scaled = step; decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled); scaled *= 10)
        ++decimals;
    return decimals;
}

void TickAt(QValueAxis& axis, double step)
{
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(DecimalsFor(step)));
}

// What the three panels share: the time span and the temperature scale of the colour map.
struct TCycleScales {
    double FromHours = 0, ToHours = 1;
    double LowDegC = 0, HighDegC = 1;
    double DepthM = 1;
};

TCycleScales ScalesOf(const TCycleRecord& record)
{
    TCycleScales scales;
    if (!record.FieldHours.empty()) scales.FromHours = record.FieldHours.front();
    double to = scales.FromHours;
    if (!record.Phases.empty()) to = std::max(to, record.Phases.back().EndHours);
    if (!record.FieldHours.empty()) to = std::max(to, record.FieldHours.back());
    scales.ToHours = to > scales.FromHours ? to : scales.FromHours + 1;
    bool any = false;
    for (const std::vector<double>& row : record.FieldDegC)
        for (const double degC : row) {
            scales.LowDegC = any ? std::min(scales.LowDegC, degC) : degC;
            scales.HighDegC = any ? std::max(scales.HighDegC, degC) : degC;
            any = true;
        }
    if (!any) scales.LowDegC = scales.HighDegC = record.LimitDegC;
    if (scales.HighDegC - scales.LowDegC < 0.1) scales.LowDegC -= 0.5, scales.HighDegC += 0.5;
    if (!record.HeightsM.empty()) scales.DepthM = *std::max_element(record.HeightsM.begin(), record.HeightsM.end());
    if (!(scales.DepthM > 0)) scales.DepthM = 1;
    return scales;
}

// A chart whose plot area is fixed lays out no title: the panels' titles are drawn over the
// scene (DrawPanelTitles).
QChart* NewPanelChart()
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    return chart;
}

// A chart lays itself out when its geometry is set: only once it holds its axes and series, and
// is in the scene.
void Place(QGraphicsScene& scene, QChart& chart, const QRectF& geometry, const QRectF& plotArea)
{
    scene.addItem(&chart);
    chart.setPlotArea(plotArea.translated(-geometry.topLeft()));
    chart.setGeometry(geometry);
}

QValueAxis* AddAxis(QChart& chart, Qt::Alignment side, const QString& title, double from, double to)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(from, to);
    chart.addAxis(axis, side);
    return axis;
}

void AddSeries(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

void PlaceLegend(QChart& chart, Qt::Alignment alignment, const QRectF& area)
{
    chart.legend()->setAlignment(alignment);
    chart.legend()->detachFromChart();
    chart.legend()->setBackgroundVisible(false);
    chart.legend()->setGeometry(area.translated(-chart.geometry().topLeft()));
}

// The phases as shaded bands behind the outlet, one area per direction: its upper line rises to
// the top of the axis over each of its phases and stays at the bottom between them.
void ShadePhases(QChart& chart, const TCycleRecord& record, QValueAxis* x, QValueAxis* y)
{
    for (const TDirection direction : {TDirection::Charge, TDirection::Idle, TDirection::Discharge}) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        for (const TPhaseSpan& span : record.Phases) {
            if (span.Direction != direction) continue;
            upper->append(span.StartHours, y->min());
            upper->append(span.StartHours, y->max());
            upper->append(span.EndHours, y->max());
            upper->append(span.EndHours, y->min());
        }
        if (upper->count() == 0) {
            delete upper;
            delete lower;
            continue;
        }
        lower->append(upper->at(0).x(), y->min());
        lower->append(upper->at(upper->count() - 1).x(), y->min());
        auto* band = new QAreaSeries(upper, lower);
        band->setName(DirectionWord(direction));
        band->setPen(Qt::NoPen);
        band->setBrush(PhaseShade(direction));
        AddSeries(chart, band, x, y);
    }
}

QChart* OutletChart(const TCycleRecord& record, const TCycleScales& scales)
{
    QChart* chart = NewPanelChart();
    double low = record.LimitDegC, high = record.LimitDegC;
    for (const TOutletPoint& point : record.Outlet)
        if (point.HasOutlet) low = std::min(low, point.OutletDegC), high = std::max(high, point.OutletDegC);
    if (high - low < 1) low -= 0.5, high += 0.5;
    QValueAxis* x = AddAxis(*chart, Qt::AlignBottom, QCoreApplication::translate("TCyclePlot", "time [h]"), scales.FromHours, scales.ToHours);
    TickAt(*x, HourTickStep(scales.ToHours - scales.FromHours));
    QValueAxis* y = AddAxis(*chart, Qt::AlignLeft, QCoreApplication::translate("TCyclePlot", "temperature [°C]"), low, high);
    y->applyNiceNumbers();
    ShadePhases(*chart, record, x, y);

    // A record of no cycle yet knows no case, and no limit.
    if (!record.HeightsM.empty()) {
        auto* limit = new QLineSeries;
        limit->setName(QCoreApplication::translate("TCyclePlot", "supply limit %1 °C").arg(record.LimitDegC, 0, 'g', 4));
        limit->setPen(QPen(SeriesColour(3), 2, Qt::DashLine));
        limit->append(scales.FromHours, record.LimitDegC);
        limit->append(scales.ToHours, record.LimitDegC);
        AddSeries(*chart, limit, x, y);
    }

    // The outlet breaks where no water leaves (standing) and at each phase's start, where the
    // outlet may move to the other end.
    const QPen outletPen(SeriesColour(0), 2);
    QLineSeries* segment = nullptr;
    bool named = false;
    double lastHours = -1;
    for (const TOutletPoint& point : record.Outlet) {
        if (!point.HasOutlet || point.TimeHours == lastHours) segment = nullptr;
        lastHours = point.TimeHours;
        if (!point.HasOutlet) continue;
        if (segment == nullptr) {
            segment = new QLineSeries;
            segment->setPen(outletPen);
            AddSeries(*chart, segment, x, y);
            if (!named) segment->setName(QCoreApplication::translate("TCyclePlot", "outlet"));
            else chart->legend()->markers(segment).front()->setVisible(false);
            named = true;
        }
        segment->append(point.TimeHours, point.OutletDegC);
    }
    return chart;
}

// The first day's phase ends and, after more days, the last day's: the day the cycle settled to.
std::vector<const TPhaseEndProfile*> ProfilesShown(const TCycleRecord& record)
{
    std::vector<const TPhaseEndProfile*> shown;
    const int lastDay = record.PhaseEnds.empty() ? 1 : record.PhaseEnds.back().Day;
    for (const TPhaseEndProfile& end : record.PhaseEnds)
        if (record.PhaseEnds.size() <= kAllProfilesUpTo || end.Day == 1 || end.Day == lastDay) shown.push_back(&end);
    return shown;
}

QChart* ProfilesChart(const TCycleRecord& record, const TCycleScales& scales)
{
    QChart* chart = NewPanelChart();
    QValueAxis* x = AddAxis(*chart, Qt::AlignBottom, QCoreApplication::translate("TCyclePlot", "temperature [°C]"), scales.LowDegC, scales.HighDegC);
    x->applyNiceNumbers();
    QValueAxis* y = AddAxis(*chart, Qt::AlignLeft, QCoreApplication::translate("TCyclePlot", "height above the floor [m]"), 0, scales.DepthM);
    TickAt(*y, CycleTickStep(scales.DepthM));
    const std::vector<const TPhaseEndProfile*> shown = ProfilesShown(record);
    const int firstDay = shown.empty() ? 1 : shown.front()->Day;
    for (const TPhaseEndProfile* end : shown) {
        auto* profile = new QLineSeries;
        const auto span = std::find_if(record.Phases.begin(), record.Phases.end(), [end](const TPhaseSpan& s) {
            return s.Day == end->Day && s.Phase == end->Phase;
        });
        profile->setName(PhaseLabel(end->Day, end->Phase, span == record.Phases.end() ? TDirection::Idle : span->Direction));
        // A phase keeps its colour from day to day; the later day is dashed.
        profile->setPen(QPen(SeriesColour(static_cast<std::size_t>(end->Phase - 1)), 2,
                             end->Day == firstDay ? Qt::SolidLine : Qt::DashLine));
        for (std::size_t node = 0; node < end->TemperaturesDegC.size() && node < record.HeightsM.size(); ++node)
            profile->append(end->TemperaturesDegC[node], record.HeightsM[node]);
        AddSeries(*chart, profile, x, y);
    }
    return chart;
}

// Axes only: the map itself is painted over the plot area after the scene.
QChart* FieldChart(const TCycleScales& scales)
{
    QChart* chart = NewPanelChart();
    QValueAxis* x = AddAxis(*chart, Qt::AlignBottom, QCoreApplication::translate("TCyclePlot", "time [h]"), scales.FromHours, scales.ToHours);
    TickAt(*x, HourTickStep(scales.ToHours - scales.FromHours));
    QValueAxis* y = AddAxis(*chart, Qt::AlignLeft, QCoreApplication::translate("TCyclePlot", "height above the floor [m]"), 0, scales.DepthM);
    TickAt(*y, CycleTickStep(scales.DepthM));
    x->setGridLineVisible(false);
    y->setGridLineVisible(false);
    chart->legend()->hide();
    return chart;
}

// The temperature at each pixel of a map of `size`: linear in time between the recorded moments
// and in height between the nodes; white after the last moment (a cycle still running).
QImage FieldImage(const TCycleRecord& record, const TCycleScales& scales, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (record.FieldHours.empty() || record.HeightsM.size() < 2) return image;
    std::vector<std::size_t> rising(record.HeightsM.size());
    for (std::size_t i = 0; i < rising.size(); ++i) rising[i] = i;
    std::sort(rising.begin(), rising.end(), [&](std::size_t a, std::size_t b) { return record.HeightsM[a] < record.HeightsM[b]; });
    // For each pixel row the two nodes it lies between and the upper one's weight.
    struct TBetween {
        std::size_t Below, Above;
        double Weight;
    };
    std::vector<TBetween> rows(static_cast<std::size_t>(size.height()));
    for (int py = 0; py < size.height(); ++py) {
        const double height = scales.DepthM * (1 - (py + 0.5) / size.height());
        std::size_t k = 0;
        while (k + 2 < rising.size() && record.HeightsM[rising[k + 1]] < height) ++k;
        const double below = record.HeightsM[rising[k]], above = record.HeightsM[rising[k + 1]];
        rows[static_cast<std::size_t>(py)] = {rising[k], rising[k + 1], std::clamp((height - below) / (above - below), 0.0, 1.0)};
    }
    const double span = scales.HighDegC - scales.LowDegC;
    for (int px = 0; px < size.width(); ++px) {
        const double hours = scales.FromHours + (px + 0.5) / size.width() * (scales.ToHours - scales.FromHours);
        if (hours > record.FieldHours.back()) break;
        const auto after = std::upper_bound(record.FieldHours.begin(), record.FieldHours.end(), hours);
        const std::size_t later = std::min<std::size_t>(static_cast<std::size_t>(after - record.FieldHours.begin()),
                                                        record.FieldHours.size() - 1);
        const std::size_t earlier = later == 0 ? 0 : later - 1;
        const double gap = record.FieldHours[later] - record.FieldHours[earlier];
        const double w = gap > 0 ? std::clamp((hours - record.FieldHours[earlier]) / gap, 0.0, 1.0) : 0.0;
        const std::vector<double>& before = record.FieldDegC[earlier];
        const std::vector<double>& next = record.FieldDegC[later];
        for (int py = 0; py < size.height(); ++py) {
            const TBetween& r = rows[static_cast<std::size_t>(py)];
            const double at = (1 - w) * ((1 - r.Weight) * before[r.Below] + r.Weight * before[r.Above]) +
                              w * ((1 - r.Weight) * next[r.Below] + r.Weight * next[r.Above]);
            image.setPixel(px, py, FieldColour((at - scales.LowDegC) / span).rgb());
        }
    }
    return image;
}

// The colour bar beside the map: the scale from bottom (lowest) to top, ticks at round degrees.
void DrawColourBar(QPainter& painter, const TCycleScales& scales)
{
    const QRectF bar = kCyclePanels.ColourBar;
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (const TColourStop& stop : kFieldStops) gradient.setColorAt(stop.At, QColor(stop.Red, stop.Green, stop.Blue));
    painter.fillRect(bar, QBrush(gradient));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(bar);
    const double span = scales.HighDegC - scales.LowDegC;
    const double step = CycleTickStep(span);
    const QFontMetricsF metrics(painter.font());
    for (double degC = std::ceil(scales.LowDegC / step) * step; degC <= scales.HighDegC + 1e-9 * span; degC += step) {
        const double y = bar.bottom() - (degC - scales.LowDegC) / span * bar.height();
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 5, y));
        painter.drawText(QPointF(bar.right() + 8, y + metrics.ascent() / 2 - 1), QString::number(degC, 'f', DecimalsFor(step)));
    }
    painter.drawText(QRectF(bar.left() - 20, bar.top() - 30, bar.width() + 40, 24), Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("TCyclePlot", "°C"));
}

void DrawPanelTitles(QPainter& painter)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kCycleTitlePixels);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto title = [&painter](const QRectF& plotArea, const QString& text) {
        painter.drawText(QRectF(plotArea.left(), plotArea.top() - 40, plotArea.width(), 32), Qt::AlignHCenter | Qt::AlignBottom,
                         text);
    };
    title(kCyclePanels.Outlet, QCoreApplication::translate("TCyclePlot", "Outlet temperature over the cycle"));
    title(kCyclePanels.Profiles, QCoreApplication::translate("TCyclePlot", "Profile at the end of each phase"));
    title(kCyclePanels.Field, QCoreApplication::translate("TCyclePlot", "Temperature over height and time"));
    painter.restore();
}

}  // namespace

QSize CyclePlotSize() { return {kCyclePictureWidth, kCyclePictureHeight}; }

TCyclePanels CyclePlotPanels() { return kCyclePanels; }

QColor FieldColour(double fraction)
{
    const double at = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    std::size_t k = 0;
    while (k + 2 < std::size(kFieldStops) && kFieldStops[k + 1].At < at) ++k;
    const TColourStop& a = kFieldStops[k];
    const TColourStop& b = kFieldStops[k + 1];
    const double w = (at - a.At) / (b.At - a.At);
    const auto mix = [w](int from, int to) { return static_cast<int>(std::lround(from + w * (to - from))); };
    return QColor(mix(a.Red, b.Red), mix(a.Green, b.Green), mix(a.Blue, b.Blue));
}

QColor PhaseShade(TDirection direction)
{
    switch (direction) {
    case TDirection::Charge: return QColor(244, 109, 67, 70);
    case TDirection::Discharge: return QColor(69, 117, 180, 70);
    case TDirection::Idle: return QColor(128, 128, 128, 55);
    }
    return Qt::transparent;
}

void RenderCyclePlot(const TCycleRecord& record, QPainter& painter, const QRectF& target)
{
    const TCycleScales scales = ScalesOf(record);
    const QSizeF whole(CyclePlotSize());
    const double scale = std::min(target.width() / whole.width(), target.height() / whole.height());
    painter.fillRect(target, Qt::white);
    painter.save();
    // From here on the painter draws in the picture's own pixels, centred in the target.
    painter.translate(target.left() + (target.width() - whole.width() * scale) / 2,
                      target.top() + (target.height() - whole.height() * scale) / 2);
    painter.scale(scale, scale);
    // The texts drawn here in the picture's own pixels, whatever font the device's painter had.
    QFont font = QGuiApplication::font();
    font.setPixelSize(kCycleTextPixels);
    painter.setFont(font);
    {
        QGraphicsScene scene;
        QChart* outlet = OutletChart(record, scales);
        Place(scene, *outlet, kOutletChart, kCyclePanels.Outlet);
        PlaceLegend(*outlet, Qt::AlignBottom,
                    QRectF(kCyclePanels.Outlet.left(), kOutletChart.bottom() - 40, kCyclePanels.Outlet.width(), 36));
        QChart* profiles = ProfilesChart(record, scales);
        Place(scene, *profiles, kProfilesChart, kCyclePanels.Profiles);
        PlaceLegend(*profiles, Qt::AlignLeft,
                    QRectF(kProfilesChart.left() + 20, kCyclePanels.Profiles.bottom() + 60, kProfilesChart.width() - 30,
                           kProfilesChart.bottom() - kCyclePanels.Profiles.bottom() - 70));
        Place(scene, *FieldChart(scales), kFieldChart, kCyclePanels.Field);
        const QRectF area(QPointF(0, 0), whole);
        scene.render(&painter, area, area);
    }
    // The map at the resolution it is drawn at, so that a large window shows it sharp.
    const QRectF map = kCyclePanels.Field;
    const QRect onDevice = painter.transform().mapRect(map).toAlignedRect();
    const QSize pixels(std::clamp(onDevice.width(), 2, 4000), std::clamp(onDevice.height(), 2, 4000));
    painter.drawImage(map, FieldImage(record, scales, pixels));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(map);
    DrawColourBar(painter, scales);
    DrawPanelTitles(painter);
    painter.restore();
}

QImage CyclePlotImage(const TCycleRecord& record)
{
    QImage image(CyclePlotSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderCyclePlot(record, painter, QRectF(QPointF(0, 0), QSizeF(CyclePlotSize())));
    return image;
}

bool SaveCyclePlot(const TCycleRecord& record, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = CyclePlotSize();
    if (QString::fromStdString(file).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Thermocline cycle"));
        QPainter painter(&svg);
        RenderCyclePlot(record, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else if (!CyclePlotImage(record).save(&buffer, "PNG")) {
        return false;
    }
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
