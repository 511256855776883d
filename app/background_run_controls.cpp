/*
 * Builds the controls for a background run, each widget parented to the given widget. It lays the
 * progress bar, the label beside it, Run and Stop out in one row, and returns the outcome label
 * separately for the caller to place.
 */
#include "app/background_run_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TBackgroundRunControls MakeBackgroundRunControls(QWidget* parent, int progressSteps, const QString& runText,
                                                 const QString& stopText)
{
    TBackgroundRunControls controls;
    controls.Run = new QPushButton(runText, parent);
    controls.Run->setDefault(true);
    controls.Stop = new QPushButton(stopText, parent);
    controls.Progress = new QProgressBar(parent);
    controls.Progress->setRange(0, progressSteps);
    controls.Progress->setValue(0);
    controls.Progress->setTextVisible(false);
    controls.BesideProgress = new QLabel(parent);
    controls.Outcome = new QLabel(parent);
    controls.Outcome->setWordWrap(true);

    controls.Row = new QHBoxLayout;
    // Stretch factor 1 lets the bar take the row's spare width.
    controls.Row->addWidget(controls.Progress, 1);
    controls.Row->addWidget(controls.BesideProgress);
    controls.Row->addWidget(controls.Run);
    controls.Row->addWidget(controls.Stop);
    return controls;
}
