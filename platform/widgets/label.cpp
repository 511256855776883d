#include "platform/widgets/label.h"

#include <algorithm>

#include <QFontMetrics>

TLabel::TLabel(QWidget* parent, const std::string& caption) : QLabel(QString::fromStdString(caption), parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

int TLabel::TextWidth() const { return QFontMetrics(font()).horizontalAdvance(text()); }

void TLabel::FitTextUpTo(int rightEdge)
{
    const int needed = TextWidth();
    if (needed <= width()) return;
    const int room = std::max(width(), rightEdge - x());
    resize(std::min(needed, room), height());

    // Narrow the face a percent at a time until the text fits; half its width is the floor.
    QFont condensed = font();
    for (int stretch = 99; TextWidth() > width() && stretch >= 50; --stretch) {
        condensed.setStretch(stretch);
        setFont(condensed);
    }
}
