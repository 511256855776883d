// The chart's drawing surface on any QPainter, a PDF page or a printer's: the same calls as on the
// window's picture, drawn as vectors and text in the client area's coordinates, which the
// painter's transformation places on the page.
#pragma once

#include <QPainter>

#include "platform/canvas.h"

class TPainterCanvas : public TCanvas {
public:
    // Draws only inside `clip` (client-area coordinates), as the window's picture ends at its edge.
    TPainterCanvas(QPainter& painter, const QRect& clip);

    void TextOut(int x, int y, const std::string& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    QPainter& painter_;
    int penX_ = 0;
    int penY_ = 0;
};
