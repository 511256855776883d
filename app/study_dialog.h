// 計算 → パラメータスタディ…: the same study as `thermocline sweep`, built from the edits as they
// are typed. Up to three inputs, each a range START:STOP:STEP or a list v1,v2,… checked as it is
// typed; the study runs on every core off the GUI thread while its table and plot fill in; the
// table saves as the sweep's CSV, the plot as PNG or SVG; a double-clicked row goes into the edits.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include <QDialog>
#include <QTimer>

#include "study/case_grid.h"
#include "study/sweep_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TStudyPlotView;
class TStudyRunner;
class TStudyTableModel;

// What the dialog needs from the window around it.
struct TStudyHooks {
    std::function<TInputTexts()> TypedInputs;            // the base of a study: the edits now
    std::function<std::filesystem::path()> CaseFolder;   // whose report heading the study's report takes
    std::function<void(const TInputTexts&)> ShowInputs;  // a case's inputs into the edits
    std::function<void(bool running)> StudyRunning;      // the form's own 実行 rests meanwhile
    // Asked before more than 100 000 cases run; empty: a question box.
    std::function<bool(std::int64_t cases)> ConfirmLargeStudy;
};

class TStudyDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kVariedInputs = 3;

    TStudyDialog(TStudyHooks hooks, QWidget* parent = nullptr);
    ~TStudyDialog() override;

    // The controls, for the window's tests.
    QComboBox* FieldBox(int i) const { return fields_[i]; }
    QLineEdit* ValuesEdit(int i) const { return values_[i]; }
    QLabel* ErrorLabel(int i) const { return errors_[i]; }
    QLabel* CaseCountLabel() const { return caseCount_; }
    // Sized for a screen's available area, within it.
    void FitInto(const QRect& available);
    QPushButton* RunButton() const { return runButton_; }
    QCheckBox* AutoGridBox() const { return autoGrid_; }
    QPushButton* StopButton() const { return stopButton_; }
    QLabel* OutcomeLabel() const { return outcome_; }
    QTableView* Table() const { return table_; }
    TStudyTableModel* Model() const { return model_; }
    TStudyPlotView* PlotView() const { return plotView_; }
    bool IsRunning() const;

    // Picks the input by its field and types its values, as a person would in row i.
    void Vary(int i, TInputField field, const QString& values);

    // The exports behind the save buttons, without their dialogs. True when written.
    bool SaveCsv(const QString& file);
    bool SavePlot(const QString& file);
    // The study's report: its plot and a table of its cases, as PDF.
    bool SaveReport(const QString& file);

    void Run();
    void Stop();

signals:
    void studyEnded(qint64 rows, bool stopped);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createInputRows();
    void createRunControls();
    void createResults();
    void createSaveButtons();

    // The variations as typed, each refusal shown beside its field; nothing when any is refused.
    std::optional<std::vector<TVariation>> checkVariations();
    void showCaseCount();
    void showRow(const TSweepRow& row);
    void showProgress();
    void showEnd(qint64 rows, bool stopped, const QString& fault);
    void setRunning(bool running);
    void showCaseInEdits(const QModelIndex& index);
    void askFile(const QString& title, const QString& defaultName, const QString& filter,
                 bool (TStudyDialog::*save)(const QString&));

    TStudyHooks hooks_;
    std::array<QComboBox*, kVariedInputs> fields_{};
    std::array<QLineEdit*, kVariedInputs> values_{};
    std::array<QLabel*, kVariedInputs> errors_{};
    QLabel* caseCount_ = nullptr;
    QCheckBox* autoGrid_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QLabel* outcome_ = nullptr;
    QTableView* table_ = nullptr;
    TStudyTableModel* model_ = nullptr;
    TStudyPlotView* plotView_ = nullptr;
    std::array<QPushButton*, 4> saveButtons_{};
    TStudyRunner* runner_ = nullptr;
    QTimer plotRefresh_;  // the plot is drawn again a few times a second, not for every row

    std::optional<TCaseGrid> grid_;  // of the study shown
    std::int64_t rowsShown_ = 0;
    std::chrono::steady_clock::time_point started_;
    QString saveFolder_;
};
