/*
 * Qt table model over phase rows kept as typed strings. A row's check is never stored: Refusal
 * feeds its cells to ReadScheduleRow, the schedule file's row parser, and turns a thrown
 * EScheduleFile into the column at fault and its words, which data() shows in the Check column, as
 * the cell's background and as its tooltip. Every change goes through Qt's begin/end notifications
 * and then emits phasesChanged. Schedule parses all rows again and yields nothing if any row
 * fails.
 */
#include "app/phase_table_model.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <QBrush>
#include <QColor>

#include "cycle/schedule_csv.h"
#include "wording/cycle_fault_wording.h"
#include "wording/phase_words.h"

namespace {

const QColor kRefusedCell(255, 205, 210);
const QColor kRefusalText(198, 40, 40);

// An idle row passes empty flow and temperature cells, so the values it keeps for later take no
// part in its check.
std::vector<std::string> CellsOf(const TPhaseRow& row)
{
    if (row.Direction == TDirection::Idle) return {row.Duration.toStdString(), DirectionName(row.Direction), "", ""};
    return {row.Duration.toStdString(), DirectionName(row.Direction), row.Flow.toStdString(), row.InletTemp.toStdString()};
}

QString ShortestText(double value)
{
    char buffer[32];
    return QString::fromLatin1(buffer, static_cast<int>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
}

// The columns an idle row leaves unused.
bool FlowCell(int column) { return column == TPhaseTableModel::FlowColumn || column == TPhaseTableModel::InletTempColumn; }

}  // namespace

TPhaseTableModel::TPhaseTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TPhaseTableModel::SetRows(std::vector<TPhaseRow> rows)
{
    // A reset, since the whole vector is replaced.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    emit phasesChanged();
}

void TPhaseTableModel::InsertPhase(int at, TPhaseRow row)
{
    // An out-of-range position appends or prepends: with 4 rows, at = 99 becomes 4 and at = -3
    // becomes 0.
    at = std::clamp(at, 0, rowCount());
    beginInsertRows({}, at, at);
    rows_.insert(rows_.begin() + at, std::move(row));
    endInsertRows();
    emit phasesChanged();
}

void TPhaseTableModel::RemovePhase(int at)
{
    // An invalid index is ignored with no signal.
    if (at < 0 || at >= rowCount()) return;
    beginRemoveRows({}, at, at);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
    emit phasesChanged();
}

void TPhaseTableModel::MovePhase(int from, int to)
{
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount() || from == to) return;
    // Qt counts the destination before the move: one further down when moving down.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to)) return;
    // Take the row out, then insert it at `to`: moving 1 to 3 in [a,b,c,d] gives [a,c,d] and then
    // [a,c,d,b].
    TPhaseRow moved = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(moved));
    endMoveRows();
    emit phasesChanged();
}

std::optional<TRowRefusal> TPhaseTableModel::Refusal(int row) const
{
    try {
        // The row is numbered from one, as in a file.
        ReadScheduleRow(row + 1, CellsOf(rows_.at(static_cast<std::size_t>(row))));
        return std::nullopt;
    } catch (const EScheduleFile& fault) {
        // Cell - 1 turns the fault's cell number into a column index; a cell of 0 or less lands on
        // the Duration column.
        return TRowRefusal{std::max(fault.Cell - 1, 0), ScheduleCellWords(fault)};
    }
}

std::optional<TSchedule> TPhaseTableModel::Schedule() const
{
    // An empty table gives nothing, not an empty schedule.
    if (rows_.empty()) return std::nullopt;
    TSchedule schedule;
    for (int row = 0; row < rowCount(); ++row) {
        try {
            // The first refused row ends the whole schedule.
            schedule.push_back(ReadScheduleRow(row + 1, CellsOf(rows_[static_cast<std::size_t>(row)])));
        } catch (const EScheduleFile&) {
            return std::nullopt;
        }
    }
    return schedule;
}

TPhaseRow TPhaseTableModel::RowOf(const TPhase& phase)
{
    // Numbers are written in their shortest exact form, so checking the row parses them back to
    // the same values; an idle phase leaves flow and temperature empty.
    TPhaseRow row{ShortestText(phase.DurationHours), phase.Direction, {}, {}};
    if (phase.Direction != TDirection::Idle) {
        row.Flow = ShortestText(phase.FlowM3PerH);
        row.InletTemp = ShortestText(phase.InletTempDegC);
    }
    return row;
}

int TPhaseTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int TPhaseTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TPhaseTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TPhaseRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const bool idle = row.Direction == TDirection::Idle;
    if (column == CheckColumn) {
        // The Check column shows the refusal's words as both text and tooltip, or empty text when
        // the row is fine; the red foreground is returned either way.
        const std::optional<TRowRefusal> refusal = Refusal(index.row());
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return refusal ? refusal->Words : QString();
        if (role == Qt::ForegroundRole) return QBrush(kRefusalText);
        return {};
    }
    // Each role parses the row anew, so one cell's repaint may parse it more than once.
    if (role == Qt::BackgroundRole) {
        const std::optional<TRowRefusal> refusal = Refusal(index.row());
        if (refusal && refusal->Column == column) return QBrush(kRefusedCell);
        return {};
    }
    if (role == Qt::ToolTipRole) {
        const std::optional<TRowRefusal> refusal = Refusal(index.row());
        if (refusal && refusal->Column == column) return refusal->Words;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (column) {
    case DurationColumn: return row.Duration;
    case DirectionColumn:
        // Editing takes the direction as its enum's integer, which setData reads back; display
        // shows the word.
        return role == Qt::EditRole ? QVariant(static_cast<int>(row.Direction)) : QVariant(DirectionWord(row.Direction));
    // An idle row shows a blank, but editing still sees the kept text.
    case FlowColumn: return idle && role == Qt::DisplayRole ? QString() : row.Flow;
    case InletTempColumn: return idle && role == Qt::DisplayRole ? QString() : row.InletTemp;
    default: return {};
    }
}

bool TPhaseTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Checking flags here turns away edits to the Check column and to an idle row's flow cells,
    // whoever makes them.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    TPhaseRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    // Trimmed, so spaces around a typed value do not take part in the check.
    case DurationColumn: row.Duration = value.toString().trimmed(); break;
    case DirectionColumn: {
        const int direction = value.toInt();
        // Only values from Charge to Idle as integers are taken; any other, e.g. -1, leaves the
        // row unchanged and returns false.
        if (direction < static_cast<int>(TDirection::Charge) || direction > static_cast<int>(TDirection::Idle)) return false;
        row.Direction = static_cast<TDirection>(direction);
        break;
    }
    case FlowColumn: row.Flow = value.toString().trimmed(); break;
    case InletTempColumn: row.InletTemp = value.toString().trimmed(); break;
    default: return false;
    }
    // The whole row is signalled because a new direction changes other cells' flags and display,
    // and any cell can change the check.
    rowChanged(index.row());
    return true;
}

Qt::ItemFlags TPhaseTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == CheckColumn) return shown;
    // A standing phase has no flow and no inlet: its cells rest.
    if (FlowCell(index.column()) && rows_[static_cast<std::size_t>(index.row())].Direction == TDirection::Idle)
        return Qt::ItemIsSelectable;
    return shown | Qt::ItemIsEditable;
}

QVariant TPhaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Row numbers start at one, like the row numbers given to the check.
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
    case DurationColumn: return tr("Duration [h]");
    case DirectionColumn: return tr("Direction");
    case FlowColumn: return tr("Flow [m³/h]");
    case InletTempColumn: return tr("Inlet temperature [°C]");
    case CheckColumn: return tr("Check");
    default: return {};
    }
}

void TPhaseTableModel::rowChanged(int row)
{
    // Covers every column through Check.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit phasesChanged();
}
