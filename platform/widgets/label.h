// A caption of fixed size: the text neither resizes the label nor wraps.
#pragma once

#include <string>

#include <QLabel>

class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const std::string& caption);

    // Makes the whole text readable where the stand-in face is wider than the layout's own: a
    // label too narrow for its text grows to the right, no further than `rightEdge`, and what is
    // still too wide then is drawn condensed. Position, height and a text that fits stay.
    void FitTextUpTo(int rightEdge);

    // Width of the text in the label's current font, in pixels.
    int TextWidth() const;
};
