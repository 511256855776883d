/*
 * Polls every 10 ms for visible message boxes among the top-level widgets, records what each one
 * shows, then answers it with the chosen button or rejects it.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

TMessageBoxAnswerer::TMessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer)
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { answerVisibleBoxes(); });
    poll_.start();
}

void TMessageBoxAnswerer::answerVisibleBoxes()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // An answered box may still be a top-level widget but is no longer visible, so it is
        // skipped rather than recorded twice.
        if (box == nullptr || !box->isVisible()) continue;
        shown_.push_back({box->windowTitle(), box->text(), box->icon(), box->buttons().size(), box->width()});
        // A box without that button is closed the way its window's close button would.
        if (QAbstractButton* button = box->button(answer_)) button->click();
        else box->reject();
    }
}
