// The rows of a study as a table for a view: the columns of the sweep's CSV, one row per case
// handed over. The table's CSV is exactly what `thermocline sweep` writes for the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "study/sweep_run.h"

class TStudyTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TStudyTableModel(QObject* parent = nullptr);

    // Empty, with the columns of a study on typed grids, or on recommended ones (`autoGrid`).
    void Clear(bool autoGrid = false);
    void AddRow(const TSweepRow& row);
    std::int64_t CaseNumber(int row) const { return rows_.at(static_cast<std::size_t>(row)).CaseNumber; }
    const std::vector<TSweepRow>& Rows() const { return rows_; }
    // The header and every row so far.
    std::string CsvTable() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList columns_;
    bool autoGrid_ = false;
    std::vector<TSweepRow> rows_;
    std::vector<QStringList> cells_;
};
