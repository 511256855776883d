#include "platform/widgets/form.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include "platform/widgets/screen_font.h"

namespace {

TColor ToTColor(const QColor& colour)
{
    return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
           static_cast<TColor>(colour.blue()) << 16;
}

// Layout heights are pixels at 96 pixels per inch; the surface's font sizes are points.
int PointsFromPixels(int pixels) { return pixels * 72 / 96; }

}  // namespace

// A plain widget takes the application's palette, so the surface is the same with or without one.
TImageCanvas FormSurface(int clientWidth, int clientHeight, const std::string& fontFace, int fontPixelHeight)
{
    TImageCanvas surface(clientWidth, clientHeight, ToTColor(QApplication::palette().color(QPalette::Window)));
    surface.Font.Name = fontFace;
    surface.Font.Size = PointsFromPixels(fontPixelHeight);
    surface.Font.Color = clWindowText;
    return surface;
}

TForm::TForm(int clientWidth, int clientHeight, const std::string& caption, const std::string& fontFace,
             int fontPixelHeight)
    : canvas_(FormSurface(clientWidth, clientHeight, fontFace, fontPixelHeight)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      fontFace_(fontFace),
      fontPixelHeight_(fontPixelHeight)
{
    setWindowTitle(QString::fromStdString(caption));
    setFont(ScreenFont(fontFace, fontPixelHeight));
    setFixedSize(clientWidth, clientHeight);
    centreOnScreen();
}

void TForm::ClearCanvas()
{
    canvas_ = FormSurface(clientWidth_, clientHeight_, fontFace_, fontPixelHeight_);
    update();
}

void TForm::ReportError(const std::exception& error) { ReportText(ErrorReportText(error)); }

void TForm::ReportText(const std::string& text)
{
    // What the interrupted command drew (a frame without its curves) shows behind the report.
    repaint();
    if (reporter_) reporter_(text);
    else ShowErrorBox(this, text);
}

void TForm::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

void TForm::centreOnScreen()
{
    if (const QScreen* where = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
}
