// The controls a dialog drives a background run from: a progress bar with a label beside it, Run
// (the default button) and Stop in one row, and the run's outcome in a wrapped label below. The
// dialog words the buttons (in its own translation context), connects them and places the row.
#pragma once

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QString;
class QWidget;

struct TBackgroundRunControls {
    QPushButton* Run = nullptr;
    QPushButton* Stop = nullptr;
    QProgressBar* Progress = nullptr;  // 0 … the steps given, no text on the bar
    QLabel* BesideProgress = nullptr;  // time left, days done, …
    QLabel* Outcome = nullptr;
    QHBoxLayout* Row = nullptr;  // progress, its label, Run, Stop; the outcome is not in it
};

TBackgroundRunControls MakeBackgroundRunControls(QWidget* parent, int progressSteps, const QString& runText,
                                                 const QString& stopText);
