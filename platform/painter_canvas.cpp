/*
 * Draws the TCanvas calls through a QPainter. Text and rectangles fill their box with the brush
 * colour before drawing on it, and lines run from a pen position that MoveTo sets and LineTo
 * advances. The clip is narrowed once in the constructor, while each call changes the painter's
 * pen, brush or font, so a caller sharing the painter cannot count on them afterwards.
 */
#include "platform/painter_canvas.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>

#include "platform/image_canvas.h"

namespace {

// Face and pixel height come through FontFace and FontPixelHeight; weight and style are set to
// normal whatever else the TFont holds.
QFont PainterFont(const TFont& font)
{
    QFont qfont(FontFace(font.Name));
    qfont.setPixelSize(FontPixelHeight(font.Size));
    qfont.setWeight(QFont::Normal);
    qfont.setStyle(QFont::StyleNormal);
    return qfont;
}

}  // namespace

TPainterCanvas::TPainterCanvas(QPainter& painter, const QRect& clip) : painter_(painter)
{
    // IntersectClip keeps any clip the painter already has, so the canvas can only narrow it.
    painter_.setClipRect(clip, Qt::IntersectClip);
    Font.Name = "ＭＳ Ｐゴシック";  // the form's face; size, colours and pen start as TCanvas has them
}

void TPainterCanvas::TextOut(int x, int y, const std::string& text)
{
    const QFont font = PainterFont(Font);
    // Measured against the painter's device, so widths match the resolution the text is drawn at.
    const QFontMetricsF metrics(font, painter_.device());
    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    painter_.fillRect(QRectF(x, y, metrics.horizontalAdvance(line), metrics.ascent() + metrics.descent()),
                      ToQColor(Brush.Color));
    painter_.setFont(font);
    painter_.setPen(ToQColor(Font.Color));
    // drawText takes the baseline, so the box's top y is moved down by the ascent.
    painter_.drawText(QPointF(x, y + metrics.ascent()), line);
}

// Filled with the brush, the outline a pen width thick inside the box, as on the picture.
void TPainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRectF box(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    // Corners may come in either order; a zero width or height draws nothing.
    if (box.isEmpty()) return;
    painter_.fillRect(box, ToQColor(Brush.Color));
    // A width of 0 or less still draws a 1 px outline.
    const double band = std::max(Pen.Width, 1);
    QPen outline(ToQColor(Pen.Color), band);
    outline.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half the band keeps the stroke inside: a 3
    // px pen on (0,0)-(10,10) runs at 1.5 to 8.5.
    painter_.drawRect(box.adjusted(band / 2, band / 2, -band / 2, -band / 2));
}

void TPainterCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TPainterCanvas::LineTo(int x, int y)
{
    QPen pen(ToQColor(Pen.Color), std::max(Pen.Width, 1));
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    // Pixel centres, as the picture's pixels are drawn.
    painter_.drawLine(QPointF(penX_ + 0.5, penY_ + 0.5), QPointF(x + 0.5, y + 0.5));
    // The end becomes the next LineTo's start, so consecutive calls draw a polyline.
    penX_ = x;
    penY_ = y;
}
