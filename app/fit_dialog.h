// 計算 → 実測に合わせる…: the fit of the diffusivity to a measured charging test, for the case in
// the window's working folder. The fit runs on a thread of its own with progress and 中止; the
// dialog shows the plot and the figures when it ends and offers the fitted diffusivity for the
// diffusivity edit. Nothing runs the model afterwards: the engineer decides.
#pragma once

#include <exception>
#include <memory>
#include <thread>

#include <QDialog>
#include <QString>

#include "fit/fit_run.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TFitDialog : public QDialog {
    Q_OBJECT

public:
    // Starts fitting `measurementFile` to the ts.dat of `caseFolder` at once.
    TFitDialog(const QString& measurementFile, const QString& caseFolder, QWidget* parent = nullptr);
    ~TFitDialog() override;

    QProgressBar* Progress() { return progress_; }
    QPushButton* CancelButton() { return cancelButton_; }
    QPushButton* UseButton() { return useButton_; }
    QLabel* Plot() { return plot_; }
    QLabel* Status() { return status_; }
    QPlainTextEdit* Figures() { return figures_; }
    // Checked: the fit runs again on the grid the diagnostics recommend (fit/fit_run.h); unchecked
    // again, on the case's own grid.
    QCheckBox* AutoGridBox() { return autoGrid_; }
    bool Running() const { return running_; }

signals:
    // The fitted diffusivity as the edit shows it, when the engineer asks for it.
    void DiffusivityChosen(const QString& editText);
    // The fit ended: fitted, failed or cancelled.
    void FitEnded();

protected:
    void reject() override;

private:
    void createWidgets();
    void startFit(const QString& measurementFile, const QString& caseFolder);
    void showFit(std::shared_ptr<const TFitRun> run);
    void showFailure(const std::exception_ptr& failure);
    static QString FailureText(const std::exception_ptr& failure);
    void cancel();
    void stopRunning();

    QProgressBar* progress_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* plot_ = nullptr;
    QPlainTextEdit* figures_ = nullptr;
    QCheckBox* autoGrid_ = nullptr;
    QString measurementFile_;
    QString caseFolder_;
    // Counts the fits started: what an earlier one hands back after a restart is dropped.
    int generation_ = 0;
    QString editText_;
    bool running_ = false;
    std::jthread worker_;
};
