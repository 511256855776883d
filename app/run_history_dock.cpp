/*
 * Dock listing past runs in a table over model_, with a chart comparing the selected runs'
 * profiles, a choice of moment, a legend list and two buttons. Changing the selection or the
 * moment calls compareSelected, which redraws the chart and rebuilds the legend from the chart's
 * series. Double-click, report and save go out through callbacks that may be unset. The model's
 * insert and reset signals keep the buttons and column widths in step.
 */
#include "app/run_history_dock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPixmap>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "plots/comparison_chart.h"

namespace {

constexpr int kPanelWidth = 560;
constexpr int kLegendHeight = 110;

}  // namespace

TRunHistoryDock::TRunHistoryDock(QWidget* parent) : QDockWidget(tr("History"), parent)
{
    setObjectName(QStringLiteral("RunHistory"));
    // Only closable: the dock cannot be floated or moved.
    setFeatures(QDockWidget::DockWidgetClosable);
    auto* inside = new QWidget(this);
    auto* layout = new QVBoxLayout(inside);
    layout->setContentsMargins(2, 2, 2, 2);

    table_ = new QTableView(inside);
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // One line per run: a date and time, or a case's name, never wrapped into a cut-off second line.
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setToolTip(tr("Select runs to compare their profiles; double-click a run to put its inputs back"));
    // setModel replaces the selection model, so this connection has to come after it.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRunHistoryDock::compareSelected);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && OnInputsChosen) OnInputsChosen(model_.Entry(index.row()));
    });

    comparison_ = new TComparisonChart(inside);
    auto* compared = new QWidget(inside);
    auto* comparedLayout = new QVBoxLayout(compared);
    comparedLayout->setContentsMargins(0, 0, 0, 0);
    auto* momentRow = new QHBoxLayout;
    moment_ = new QComboBox(compared);
    // The combo's data is kCompareAtLimit or a snapshot row; row r is labelled t* = 0.2·(r+1),
    // e.g. row 0 gives "t* = 0.2" and row 4 gives "t* = 1.0".
    moment_->addItem(tr("At the supply limit"), kCompareAtLimit);
    for (int row = 0; row < kSnapshotRows; ++row)
        moment_->addItem(QStringLiteral("t* = %1").arg(0.2 * (row + 1), 0, 'f', 1), row);
    moment_->setToolTip(tr("When the profiles are compared: where the outlet first passed the supply limit "
                           "(t* = 1.0 for a run that never did), or at one moment of the charge"));
    // The new index is dropped; compareSelected reads the current data itself.
    connect(moment_, &QComboBox::currentIndexChanged, this, &TRunHistoryDock::compareSelected);
    auto* momentLabel = new QLabel(tr("Compare at:"), compared);
    momentLabel->setBuddy(moment_);
    momentRow->addWidget(momentLabel);
    momentRow->addWidget(moment_);
    momentRow->addStretch(1);
    comparedLayout->addLayout(momentRow);
    comparedLayout->addWidget(comparison_, 1);
    // The legend as a list beside the chart: every name whole, wrapped where the panel is narrow.
    legend_ = new QListWidget(compared);
    legend_->setWordWrap(true);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setMaximumHeight(kLegendHeight);
    comparedLayout->addWidget(legend_);
    auto* split = new QSplitter(Qt::Vertical, inside);
    split->addWidget(table_);
    split->addWidget(compared);
    // Extra height goes to the chart part, not the table.
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    saveCsv_ = new QPushButton(tr("Save history as CSV…"), inside);
    saveCsv_->setEnabled(false);
    connect(saveCsv_, &QPushButton::clicked, this, [this] {
        if (OnSaveCsv) OnSaveCsv();
    });
    // The columns fit what the rows hold, not only the headers they had while the table was empty.
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] {
        // An insertion means at least one row, so saving is possible.
        saveCsv_->setEnabled(true);
        table_->resizeColumnsToContents();
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        saveCsv_->setEnabled(model_.rowCount() > 0);
        table_->resizeColumnsToContents();
        // A reset may drop the selection, so the comparison and legend are redone.
        compareSelected();
    });
    reportSelected_ = new QPushButton(tr("Report of the selected runs…"), inside);
    reportSelected_->setEnabled(false);
    connect(reportSelected_, &QPushButton::clicked, this, [this] {
        if (OnReportSelected) OnReportSelected();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(reportSelected_);
    buttons->addWidget(saveCsv_);
    layout->addLayout(buttons);

    inside->setMinimumWidth(kPanelWidth);
    setWidget(inside);
}

void TRunHistoryDock::SelectRows(const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows)
        selection.select(model_.index(row, 0), model_.index(row, model_.columnCount() - 1));
    // Replaces any earlier selection; the selectionChanged it emits redraws the comparison.
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Scrolls to the last row in the list given, not the lowest row.
    if (!rows.isEmpty()) table_->scrollTo(model_.index(rows.back(), 0));
}

std::vector<const THistoryEntry*> TRunHistoryDock::SelectedEntries() const
{
    std::vector<const THistoryEntry*> runs;
    // The selection lists rows in the order they were picked; sorting by Number gives a fixed
    // order.
    for (const QModelIndex& row : table_->selectionModel()->selectedRows()) runs.push_back(&model_.Entry(row.row()));
    std::sort(runs.begin(), runs.end(), [](const THistoryEntry* a, const THistoryEntry* b) { return a->Number < b->Number; });
    return runs;
}

void TRunHistoryDock::compareSelected()
{
    const std::vector<const THistoryEntry*> runs = SelectedEntries();
    reportSelected_->setEnabled(!runs.empty());
    comparison_->Show(runs, moment_->currentData().toInt());
    listLegend();
}

void TRunHistoryDock::listLegend()
{
    legend_->clear();
    // Built from the series the chart has just drawn, so names and colours match the curves.
    for (QLineSeries* series : comparison_->Series()) {
        QPixmap swatch(14, 14);
        swatch.fill(series->color());
        auto* item = new QListWidgetItem(QIcon(swatch), series->name(), legend_);
        item->setToolTip(series->name());
    }
    // Hidden when nothing is compared.
    legend_->setVisible(legend_->count() > 0);
}
