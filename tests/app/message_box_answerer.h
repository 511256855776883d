// Answers the message boxes a test opens. A modal box runs an event loop of its own until it is
// answered, so the test can only read it and press its button from a timer that fires inside
// that loop.
#pragma once

#include <vector>

#include <QMessageBox>
#include <QString>
#include <QTimer>

class TMessageBoxAnswerer {
public:
    // What one box showed when it was answered.
    struct TShownBox {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        qsizetype Buttons = 0;
        int Width = 0;
    };

    // From now on, every visible message box is read and answered with `answer`.
    explicit TMessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    const std::vector<TShownBox>& Shown() const { return shown_; }

private:
    void answerVisibleBoxes();

    QMessageBox::StandardButton answer_;
    QTimer poll_;
    std::vector<TShownBox> shown_;
};
