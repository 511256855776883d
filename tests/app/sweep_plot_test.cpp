// The study's plot for a report: a line per series named with its value and unit, filled markers
// for the cases whose verdict is fine and hollow ones for the rest, explained in the legend, and
// axes that span the data with room for the outermost markers; past ten series, colours that stay
// apart and names in the view's tooltip.
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

#include "app/study_plot_view.h"
#include "plots/plot_palette.h"
#include "plots/sweep_plot.h"

namespace {

// FlowRate 2, 4, 6 against InletSize 0.05, 0.1: the cases a verdict doubts are 2 (FlowRate 2,
// InletSize 0.1) and 5 (FlowRate 6, InletSize 0.05).
TSweepPlot TwoSeriesPlot(bool withDoubts)
{
    const TCaseGrid grid({}, {ParseVariation("FlowRate=2:6:2"), ParseVariation("InletSize=0.05,0.1")});
    TSweepPlot plot = SweepPlotFor(grid);
    for (std::int64_t caseNumber = 1; caseNumber <= grid.CaseCount(); ++caseNumber) {
        TSweepRow row;
        row.CaseNumber = caseNumber;
        row.LimitPassed = true;
        row.Eta1 = 0.8f + 0.01f * caseNumber;
        row.Eta2 = 0.9f + 0.01f * caseNumber;
        row.Qs = 0.85f;
        row.Verdict = withDoubts && (caseNumber == 2 || caseNumber == 5) ? TSeverity::Caution : TSeverity::Fine;
        AddSweepRow(plot, grid, row);
    }
    TSweepRow refused;
    refused.CaseNumber = 3;
    refused.Status = TCaseStatus::Refused;
    AddSweepRow(plot, grid, refused);
    return plot;
}

struct TShownSeries {
    QLineSeries* Line = nullptr;
    QScatterSeries* Filled = nullptr;
    QScatterSeries* Hollow = nullptr;
};

// The series of one line by the colour of its pen.
TShownSeries SeriesNamed(QChart& chart, const QString& name)
{
    TShownSeries shown;
    for (QAbstractSeries* series : chart.series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->type() == QAbstractSeries::SeriesTypeLine &&
                                                               line->name() == name)
            shown.Line = line;
    if (shown.Line == nullptr) return shown;
    for (QAbstractSeries* series : chart.series())
        if (auto* markers = qobject_cast<QScatterSeries*>(series);
            markers && markers->name().isEmpty() && markers->pen().color() == shown.Line->pen().color())
            (markers->brush().color() == Qt::white ? shown.Hollow : shown.Filled) = markers;
    return shown;
}

std::vector<double> Xs(const QXYSeries* series)
{
    std::vector<double> xs;
    if (series != nullptr)
        for (const QPointF& p : series->points()) xs.push_back(p.x());
    return xs;
}

// A chart laid out in a scene, as the files and the window show it: only then does its legend
// know which markers it shows.
QChart* LaidOut(QGraphicsScene& scene, const TSweepPlot& plot, int figure)
{
    QChart* chart = SweepFigureChart(plot, figure);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(SweepPlotSize().width() / 3.0, SweepPlotSize().height())));
    return chart;
}

bool InLegend(QChart& chart, const QString& name)
{
    for (QLegendMarker* marker : chart.legend()->markers()) {
        if (marker->isVisible() && marker->label() == name) return true;
    }
    return false;
}

}  // namespace

TEST(SweepPlot, MarkersFollowTheVerdicts)
{
    const TSweepPlot plot = TwoSeriesPlot(true);
    EXPECT_EQ(plot.XTitle, "FlowRate [m³/h]");
    ASSERT_EQ(plot.Points.size(), 6u) << "a refused case has no point";
    for (int figure = 0; figure < kSweepFigureCount; ++figure) {
        QGraphicsScene scene;
        QChart* chart = LaidOut(scene, plot, figure);
        const TShownSeries narrow = SeriesNamed(*chart, QStringLiteral("InletSize 0.05 m"));
        const TShownSeries wide = SeriesNamed(*chart, QStringLiteral("InletSize 0.1 m"));
        ASSERT_NE(narrow.Line, nullptr);
        ASSERT_NE(wide.Line, nullptr);
        EXPECT_EQ(Xs(narrow.Line), (std::vector<double>{2, 4, 6}));
        EXPECT_EQ(Xs(narrow.Filled), (std::vector<double>{2, 4}));
        EXPECT_EQ(Xs(narrow.Hollow), std::vector<double>{6});
        EXPECT_EQ(Xs(wide.Filled), (std::vector<double>{4, 6}));
        EXPECT_EQ(Xs(wide.Hollow), (std::vector<double>{2}));
        EXPECT_TRUE(InLegend(*chart, QStringLiteral("InletSize 0.05 m")));
        EXPECT_TRUE(InLegend(*chart, QStringLiteral("verdict not fine")));
        EXPECT_FALSE(InLegend(*chart, QString())) << "the markers of a line are not legend entries of their own";
    }
}

// The refused case (FlowRate 4, InletSize 0.05) is a mark on the x axis at its value in every
// chart, named in the legend; the lines keep only the cases with figures.
TEST(SweepPlot, CasesWithoutFiguresAreMarkedOnTheAxis)
{
    const TSweepPlot plot = TwoSeriesPlot(false);
    ASSERT_EQ(plot.Failures.size(), 1u);
    for (int figure = 0; figure < kSweepFigureCount; ++figure) {
        QGraphicsScene scene;
        QChart* chart = LaidOut(scene, plot, figure);
        const QScatterSeries* failed = nullptr;
        for (QAbstractSeries* series : chart->series())
            if (series->name() == QStringLiteral("failed: no figures")) failed = qobject_cast<QScatterSeries*>(series);
        ASSERT_NE(failed, nullptr);
        ASSERT_EQ(failed->count(), 1);
        EXPECT_EQ(failed->at(0).x(), 4);
        const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        EXPECT_EQ(failed->at(0).y(), y->min());
        EXPECT_TRUE(InLegend(*chart, QStringLiteral("failed: no figures")));
    }
    QGraphicsScene scene;
    EXPECT_FALSE(InLegend(*LaidOut(scene, TwoSeriesPlot(false), 0), QString()));
}

TEST(SweepPlot, NoDoubtNoLegendKey)
{
    QGraphicsScene scene;
    QChart* chart = LaidOut(scene, TwoSeriesPlot(false), 1);
    EXPECT_FALSE(InLegend(*chart, QStringLiteral("verdict not fine")));
    EXPECT_EQ(Xs(SeriesNamed(*chart, QStringLiteral("InletSize 0.1 m")).Hollow), std::vector<double>{});
}

// The axes start just below the data and end just above it, with room for a marker on the
// outermost points, and no further than a tenth of the data's span.
TEST(SweepPlot, AxesSpanTheDataWithRoomForTheMarkers)
{
    QGraphicsScene scene;
    QChart* chart = LaidOut(scene, TwoSeriesPlot(true), 1);  // Eta2: 0.91 … 0.96
    const auto axis = [&chart](Qt::Orientation orientation) {
        return qobject_cast<QValueAxis*>(chart->axes(orientation).front());
    };
    const QValueAxis* x = axis(Qt::Horizontal);
    EXPECT_LT(x->min(), 2);
    EXPECT_GT(x->min(), 2 - 0.1 * 4);
    EXPECT_GT(x->max(), 6);
    EXPECT_LT(x->max(), 6 + 0.1 * 4);
    const QValueAxis* y = axis(Qt::Vertical);
    EXPECT_LT(y->min(), 0.91);
    EXPECT_GT(y->min(), 0.91 - 0.1 * 0.05);
    EXPECT_GT(y->max(), 0.96);
    EXPECT_LT(y->max(), 0.96 + 0.1 * 0.05);
}

// Past ten series the colours never repeat and stay apart, and the names leave the charts'
// legends for the view's tooltip, where each is whole and in its line's colour.
TEST(SweepPlot, ManySeriesKeepDistinctColoursAndWholeNames)
{
    for (std::size_t i = 0; i < 30; ++i)
        for (std::size_t j = i + 1; j < 30; ++j) {
            const QColor a = SeriesColour(i), b = SeriesColour(j);
            const double distance = std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
            EXPECT_GE(distance, 25) << i << " and " << j;
        }

    const TCaseGrid grid({}, {ParseVariation("FlowRate=2,4"), ParseVariation("InletSize=0.01:0.12:0.01")});
    TSweepPlot plot = SweepPlotFor(grid);
    for (std::int64_t caseNumber = 1; caseNumber <= grid.CaseCount(); ++caseNumber) {
        TSweepRow row;
        row.CaseNumber = caseNumber;
        row.Eta2 = 0.9f;
        AddSweepRow(plot, grid, row);
    }
    const std::vector<TSweepSeriesKey> keys = SweepSeriesKeys(plot);
    ASSERT_EQ(keys.size(), 12u);
    QGraphicsScene scene;
    QChart* chart = LaidOut(scene, plot, 1);
    TStudyPlotView view;
    view.Plot() = plot;
    const QString tip = view.SeriesToolTip();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE(keys[k].Name.toStdString());
        EXPECT_TRUE(keys[k].Name.endsWith(QStringLiteral(" m")));
        EXPECT_FALSE(InLegend(*chart, keys[k].Name)) << "no legend entry to cut or crowd";
        const TShownSeries shown = SeriesNamed(*chart, keys[k].Name);
        ASSERT_NE(shown.Line, nullptr);
        EXPECT_EQ(shown.Line->pen().color(), keys[k].Colour);
        EXPECT_TRUE(tip.contains(keys[k].Name.toHtmlEscaped()));
        EXPECT_TRUE(tip.contains(keys[k].Colour.name()));
    }
}

// A legend under a chart cuts the names that do not fit its one row: a few short names stay under
// it, and five (three diameters, the doubted and the failed cases) go to a column at its right.
TEST(SweepPlot, LegendMovesBesideTheChartRatherThanCutNames)
{
    const auto plotOf = [](const char* diameters, bool withTrouble) {
        const TCaseGrid grid({}, {ParseVariation("FlowRate=1:4:1"), ParseVariation(diameters)});
        TSweepPlot plot = SweepPlotFor(grid);
        for (std::int64_t caseNumber = 1; caseNumber <= grid.CaseCount(); ++caseNumber) {
            TSweepRow row;
            row.CaseNumber = caseNumber;
            row.LimitPassed = true;
            row.Eta1 = row.Eta2 = row.Qs = 0.9f;
            if (withTrouble && caseNumber == 1) row.Status = TCaseStatus::Error;
            if (withTrouble && caseNumber == 2) row.Verdict = TSeverity::Caution;
            AddSweepRow(plot, grid, row);
        }
        return plot;
    };
    QGraphicsScene scene;
    EXPECT_EQ(LaidOut(scene, plotOf("InletSize=0.05,0.1", false), 0)->legend()->alignment(), Qt::AlignBottom);
    EXPECT_EQ(LaidOut(scene, plotOf("InletSize=0.05,0.1,0.15", true), 0)->legend()->alignment(), Qt::AlignRight);
}
