// The phases of one day as the cycle dialog's table edits them: duration, direction, flow and inlet
// temperature as typed, and beside them the check of each row by the schedule file's own rules, so
// that what the table accepts is what `thermocline cycle` accepts from a file. Rows are added,
// removed and moved; an idle row keeps the flow and temperature it had, unused, for when it flows
// again.
#pragma once

#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "cycle/schedule.h"

struct TPhaseRow {
    QString Duration;
    TDirection Direction = TDirection::Idle;
    QString Flow;
    QString InletTemp;
};

// Why a row cannot be used: the column of the cell at fault and what it says.
struct TRowRefusal {
    int Column = 0;
    QString Words;
};

class TPhaseTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { DurationColumn, DirectionColumn, FlowColumn, InletTempColumn, CheckColumn, ColumnCount };

    explicit TPhaseTableModel(QObject* parent = nullptr);

    const std::vector<TPhaseRow>& Rows() const { return rows_; }
    void SetRows(std::vector<TPhaseRow> rows);
    void InsertPhase(int at, TPhaseRow row);
    void RemovePhase(int at);
    // Moves the row at `from` to `to` (both existing rows); the others keep their order.
    void MovePhase(int from, int to);

    // Nothing when the row is fine.
    std::optional<TRowRefusal> Refusal(int row) const;
    // The schedule when there is a row and every row is fine.
    std::optional<TSchedule> Schedule() const;

    static TPhaseRow RowOf(const TPhase& phase);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A row was typed, added, removed or moved: the schedule may have become usable or not.
    void phasesChanged();

private:
    // A row's cells decide its check alone: that row and its check are redrawn.
    void rowChanged(int row);

    std::vector<TPhaseRow> rows_;
};
