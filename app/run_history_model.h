// The run history as a table: one row per run of the case that went through to its end, its
// time, case, twelve inputs (those that differ from the row before marked) and figures, verdict and
// judgement.
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "history/run_history.h"

class TRunHistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void Add(THistoryEntry entry);
    // Another case's history in place of this one.
    void Replace(std::vector<THistoryEntry> entries);
    const std::vector<THistoryEntry>& Entries() const { return entries_; }
    const THistoryEntry& Entry(int row) const { return entries_[std::size_t(row)]; }
    // The column of an input: after the run's number, time and case.
    static int InputColumn(TInputField field) { return kFixedColumns + static_cast<int>(field); }
    // True where the row's input differs from the row before it.
    bool IsMarked(int row, TInputField field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int kFixedColumns = 3;

    std::vector<THistoryEntry> entries_;
};
