// The picture of a cycle: the phases shaded behind the outlet by their direction, the colour map
// with height up and time across, its colour bar running from the lowest temperature at the
// bottom to the highest at the top, and the files PNG or SVG by their name.
#include <algorithm>
#include <map>
#include <tuple>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cycle/cycle_record.h"
#include "examples/example_tanks.h"
#include "plots/cycle_plots.h"

namespace {

// The example day (examples/cycle.csv) of the example tank on 100 × 600 nodes and steps: a 10 h
// charge from 15 to 45 °C, 6 h standing, an 8 h discharge with 15 °C water from the floor.
TCycleRecord ExampleDayRecord()
{
    const TSchedule day{{10, TDirection::Charge, 2, 45, 1}, {6, TDirection::Idle, 0, 0, 2}, {8, TDirection::Discharge, 2, 15, 3}};
    const TCycleSettings settings;
    const TCycleCase cycleCase = MakeCycleCase(ExampleTsDatTank(100, 600), settings);
    TCycleRecord record;
    RunCycle(cycleCase, day, settings, RecordingInto(record, cycleCase));
    return record;
}

const TCycleRecord& ExampleDay()
{
    static const TCycleRecord record = ExampleDayRecord();
    return record;
}

// The colour most pixels of a small block around `at` have: the shading, whatever line or grid
// line crosses the block.
QColor MostCommonAround(const QImage& image, QPointF at)
{
    std::map<std::tuple<int, int, int>, int> counts;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -10; dy <= 10; ++dy) {
            const QColor c = image.pixelColor(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
            ++counts[{c.red(), c.green(), c.blue()}];
        }
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return QColor(std::get<0>(most->first), std::get<1>(most->first), std::get<2>(most->first));
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Rgb(const QColor& c) { return c.name().toStdString(); }

}  // namespace

TEST(CyclePlot, ShadesEachPhaseByItsDirection)
{
    const QImage image = CyclePlotImage(ExampleDay());
    ASSERT_EQ(image.size(), CyclePlotSize());
    const QRectF outlet = CyclePlotPanels().Outlet;
    const auto at = [&](double hours) { return QPointF(outlet.left() + hours / 24 * outlet.width(), outlet.center().y()); };
    const QColor charge = MostCommonAround(image, at(4));
    const QColor standing = MostCommonAround(image, at(13));
    const QColor discharge = MostCommonAround(image, at(20));
    EXPECT_GT(charge.red(), charge.blue() + 20) << Rgb(charge);
    EXPECT_GT(discharge.blue(), discharge.red() + 20) << Rgb(discharge);
    EXPECT_LT(standing.red(), 250) << "shaded, not white: " << Rgb(standing);
    EXPECT_LE(std::abs(standing.red() - standing.blue()), 6) << "grey: " << Rgb(standing);
    // Beyond the plot area, under the axis labels, nothing is shaded.
    EXPECT_EQ(image.pixelColor(static_cast<int>(outlet.right()) + 30, static_cast<int>(outlet.center().y())), QColor(Qt::white));
}

// The hot charge enters at the top: halfway through the charge the top is at the scale's hot end
// and the floor still at the cold one; at the start the whole tank is at the cold end. The bar runs from
// the cold end at its foot to the hot end at its head.
TEST(CyclePlot, ColourMapHasHeightUpTimeAcrossAndItsColourBar)
{
    const QImage image = CyclePlotImage(ExampleDay());
    const TCyclePanels panels = CyclePlotPanels();
    const QRectF map = panels.Field;
    const auto pixel = [&](double hours, double heightShare) {
        return image.pixelColor(static_cast<int>(map.left() + hours / 24 * map.width()),
                                static_cast<int>(map.bottom() - heightShare * map.height()));
    };
    const QColor cold = FieldColour(0), hot = FieldColour(1);
    EXPECT_TRUE(Near(pixel(5, 0.97), hot, 20)) << Rgb(pixel(5, 0.97));
    EXPECT_TRUE(Near(pixel(5, 0.03), cold, 20)) << Rgb(pixel(5, 0.03));
    EXPECT_TRUE(Near(pixel(0.05, 0.5), cold, 20)) << Rgb(pixel(0.05, 0.5));

    const QRectF bar = panels.ColourBar;
    const auto barAt = [&](double share) {
        return image.pixelColor(static_cast<int>(bar.center().x()), static_cast<int>(bar.bottom() - share * bar.height()));
    };
    EXPECT_TRUE(Near(barAt(0.01), cold, 12)) << Rgb(barAt(0.01));
    EXPECT_TRUE(Near(barAt(0.5), FieldColour(0.5), 12)) << Rgb(barAt(0.5));
    EXPECT_TRUE(Near(barAt(0.99), hot, 12)) << Rgb(barAt(0.99));
}

TEST(CyclePlot, WritesPngOrSvgByTheName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath(QStringLiteral("cycle.png"));
    const QString svg = folder.filePath(QStringLiteral("cycle.SVG"));
    ASSERT_TRUE(SaveCyclePlot(ExampleDay(), png.toStdString()));
    ASSERT_TRUE(SaveCyclePlot(ExampleDay(), svg.toStdString()));
    EXPECT_EQ(QImage(png, "PNG").size(), CyclePlotSize());
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.startsWith("<?xml")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("viewBox=\"0 0 1500 1000\""));
    EXPECT_TRUE(text.contains("<image")) << "the colour map is in it";
    EXPECT_FALSE(SaveCyclePlot(ExampleDay(), folder.filePath(QStringLiteral("no/such/folder.png")).toStdString()));
}

// A cycle that has not drawn anything yet (the moment its run starts) is a picture of empty axes.
TEST(CyclePlot, EmptyRecordDrawsEmptyAxes)
{
    const QImage image = CyclePlotImage(TCycleRecord{});
    EXPECT_EQ(image.size(), CyclePlotSize());
    const QRectF map = CyclePlotPanels().Field;
    EXPECT_EQ(image.pixelColor(map.center().toPoint()), QColor(Qt::white));
}
