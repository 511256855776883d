#include "app/run_history_dock.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "plots/comparison_chart.h"

namespace {

constexpr int kPanelWidth = 560;

}  // namespace

TRunHistoryDock::TRunHistoryDock(QWidget* parent) : QDockWidget(tr("History"), parent)
{
    setObjectName(QStringLiteral("RunHistory"));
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
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setToolTip(tr("Select runs to compare their profiles; double-click a run to put its inputs back"));
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRunHistoryDock::compareSelected);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && OnInputsChosen) OnInputsChosen(model_.Entry(index.row()));
    });

    comparison_ = new TComparisonChart(inside);
    auto* split = new QSplitter(Qt::Vertical, inside);
    split->addWidget(table_);
    split->addWidget(comparison_);
    layout->addWidget(split, 1);

    saveCsv_ = new QPushButton(tr("Save history as CSV…"), inside);
    saveCsv_->setEnabled(false);
    connect(saveCsv_, &QPushButton::clicked, this, [this] {
        if (OnSaveCsv) OnSaveCsv();
    });
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] { saveCsv_->setEnabled(true); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        saveCsv_->setEnabled(model_.rowCount() > 0);
        compareSelected();
    });
    layout->addWidget(saveCsv_, 0, Qt::AlignRight);

    inside->setMinimumWidth(kPanelWidth);
    setWidget(inside);
}

void TRunHistoryDock::SelectRows(const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows)
        selection.select(model_.index(row, 0), model_.index(row, model_.columnCount() - 1));
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty()) table_->scrollTo(model_.index(rows.back(), 0));
}

void TRunHistoryDock::compareSelected()
{
    std::vector<const THistoryEntry*> runs;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows()) runs.push_back(&model_.Entry(row.row()));
    std::sort(runs.begin(), runs.end(), [](const THistoryEntry* a, const THistoryEntry* b) { return a->Number < b->Number; });
    comparison_->Show(runs);
}
