// The pictures of an operating cycle, drawn from what the cycle recorded (cycle/cycle_record.h):
// the outlet temperature over the cycle with the supply limit and the phases shaded; the profile
// at the end of each phase; the temperature over height and time as a colour map with a colour bar
// in °C. One picture holds the three panels: the outlet on top and the colour map under it on the
// same time axis, their plot areas aligned, and the profiles at the right. A record still growing
// (a cycle that runs, or one that was stopped) draws what it holds.
#pragma once

#include <string>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "cycle/cycle_record.h"

class QPainter;

// The whole picture, as the files hold it.
QSize CyclePlotSize();

// Where the panels' plot areas and the colour bar lie in the picture (for the tests and for a page
// that lays the picture out).
struct TCyclePanels {
    QRectF Outlet;
    QRectF Profiles;
    QRectF Field;
    QRectF ColourBar;
};
TCyclePanels CyclePlotPanels();

// The colour map's colour at `fraction` of its scale, 0 its lowest and 1 its highest temperature:
// from dark blue through pale yellow to dark red.
QColor FieldColour(double fraction);

// The colours the outlet panel shades a phase in, by its direction (translucent over white).
QColor PhaseShade(TDirection direction);

// Needs a QApplication. Draws the picture into `target`, scaled with its proportions kept.
void RenderCyclePlot(const TCycleRecord& record, QPainter& painter, const QRectF& target);

// The picture as an image of CyclePlotSize().
QImage CyclePlotImage(const TCycleRecord& record);

// PNG, or SVG when the file's name ends in .svg; replaced whole or not at all. False when it
// could not be written.
bool SaveCyclePlot(const TCycleRecord& record, const std::string& file);
