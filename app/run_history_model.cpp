/*
 * Serves the session's run history to Qt views as one flat table. It has three fixed columns
 * (number, time, case folder), then one column per input in kInputFields order, then one per entry
 * of kHistoryFigures. data() works out which kind of column an index falls in and then answers by
 * role: display text, tooltips, bold type and a yellow background on changed inputs, and severity
 * colours on the verdict and judgement columns. Add appends a single row with insert
 * notifications, while Replace resets the whole model. A changed input is judged only against the
 * row directly before it.
 */
#include "app/run_history_model.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFont>

#include "wording/diagnosis_wording.h"
#include "wording/input_labels.h"
#include "wording/report_wording.h"

namespace {

// The input columns are as many as there are input fields, and the figure columns as many as
// kHistoryFigures has entries.
constexpr int kInputColumns = kInputFieldCount;
constexpr int kFigureColumns = int(std::size(kHistoryFigures));

// Fail breaks out of the switch, so Fail and any value the switch does not list both fall through
// to the last colour.
QColor SeverityColour(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Fine: return QColor(0xd8, 0xf0, 0xd8);
    case TSeverity::Caution: return QColor(0xff, 0xe8, 0xb0);
    case TSeverity::Fail: break;
    }
    return QColor(0xff, 0xc8, 0xc8);
}

// A verdict's tooltip: its line, then its numbers, reason and remedy.
QString Worded(const TDiagnosisWords& words) { return words.Summary + QLatin1Char('\n') + words.Detail; }

}  // namespace

// The new row's index is the old size: with 4 entries the run goes in as row 4. Wrapping the
// push_back in begin/endInsertRows tells attached views that only this one row was added.
void TRunHistoryModel::Add(THistoryEntry entry)
{
    const int row = int(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back(std::move(entry));
    endInsertRows();
}

// A reset, not row moves, because every row and every mark between neighbouring rows may change at
// once.
void TRunHistoryModel::Replace(std::vector<THistoryEntry> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

bool TRunHistoryModel::IsMarked(int row, TInputField field) const
{
    // Row 0 has no row before it, so it is never marked, and a row outside the table is not marked
    // either.
    if (row <= 0 || row >= int(entries_.size())) return false;
    // The differing inputs are worked out again on each call, and data() calls this for both the
    // font role and the background role.
    const std::vector<TInputField> differing =
        DifferingInputs(entries_[std::size_t(row - 1)].Run.Parameters, entries_[std::size_t(row)].Run.Parameters);
    return std::find(differing.begin(), differing.end(), field) != differing.end();
}

// A flat table: only the invisible root has rows.
int TRunHistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

int TRunHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFixedColumns + kInputColumns + kFigureColumns;
}

QVariant TRunHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const THistoryEntry& entry = Entry(index.row());
    const int column = index.column();
    const bool isInput = column >= kFixedColumns && column < kFixedColumns + kInputColumns;
    // A fixed or figure column still gets a field here, but every use of `field` is guarded by
    // isInput.
    const TInputField field = isInput ? kInputFields[std::size_t(column - kFixedColumns)] : TInputField::InletType;
    // This is negative for fixed and input columns. With 3 fixed columns and N inputs, column 3 +
    // N is figure 0. So the tooltip and background branches test figure >= 0 before indexing.
    const int figure = column - kFixedColumns - kInputColumns;

    if (role == Qt::DisplayRole) {
        if (column == 0) return entry.Number;
        if (column == 1) return QString::fromStdString(entry.Time);
        if (column == 2) return QDir(QString::fromStdString(entry.CaseFolder)).dirName();
        // The inlet type's table text is shown in its report wording rather than as typed.
        if (isInput && field == TInputField::InletType) return ReportInputValue({field, InputTableText(entry.Run.Parameters, field)});
        if (isInput) return QString::fromStdString(InputTableText(entry.Run.Parameters, field));
        // The severities as the status bar words them; the CSV keeps their keys.
        if (kHistoryFigures[figure] == THistoryFigure::Verdict) return SeverityWords(SeverityOf(entry.InputVerdict.Verdict));
        if (kHistoryFigures[figure] == THistoryFigure::Judgement) return SeverityWords(entry.Judgement.Severity);
        // Reached only after columns 0 to 2 and the inputs have returned, so `figure` is a valid
        // index here.
        return QString::fromStdString(HistoryFigureText(entry, kHistoryFigures[figure]));
    }
    if (role == Qt::ToolTipRole) {
        if (column == 0) return tr("Made by Thermocline %1").arg(QString::fromStdString(entry.MadeBy));
        if (column == 2) return QDir::toNativeSeparators(QString::fromStdString(entry.CaseFolder));
        // Only the verdict and judgement columns have a wording to explain, so only they get
        // tooltips besides the run number and the case.
        if (figure >= 0 && kHistoryFigures[figure] == THistoryFigure::Verdict)
            return Worded(InputDiagnosisWords(entry.InputVerdict));
        if (figure >= 0 && kHistoryFigures[figure] == THistoryFigure::Judgement)
            return Worded(RunDiagnosisWords(entry.Judgement));
        return {};
    }
    if (role == Qt::FontRole && isInput && IsMarked(index.row(), field)) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::BackgroundRole) {
        // The same mark gives a changed input both bold type and this yellow, and that takes the
        // place of any severity colour.
        if (isInput && IsMarked(index.row(), field)) return QBrush(QColor(0xff, 0xf3, 0x80));
        if (figure >= 0 && kHistoryFigures[figure] == THistoryFigure::Verdict)
            return QBrush(SeverityColour(SeverityOf(entry.InputVerdict.Verdict)));
        if (figure >= 0 && kHistoryFigures[figure] == THistoryFigure::Judgement)
            return QBrush(SeverityColour(entry.Judgement.Severity));
    }
    // Time and case keep the default alignment; the number, inputs and figures line up on the
    // right.
    if (role == Qt::TextAlignmentRole && column != 1 && column != 2) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TRunHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0) return tr("Run");
    if (section == 1) return tr("Time");
    if (section == 2) return tr("Case");
    if (section < kFixedColumns + kInputColumns) {
        const TInputField field = kInputFields[std::size_t(section - kFixedColumns)];
        const std::string_view unit = InputFieldInfo(field).Unit;
        const QString name = QString::fromStdString(InputAxisName(field));
        // An input without a unit shows its name alone; otherwise the unit follows in brackets.
        return unit.empty() ? name : QStringLiteral("%1 [%2]").arg(name, ReportUnit(unit));
    }
    switch (kHistoryFigures[section - kFixedColumns - kInputColumns]) {
    case THistoryFigure::LimitHours: return tr("Limit time [h]");
    case THistoryFigure::Verdict: return tr("Verdict");
    case THistoryFigure::Judgement: return tr("Judgement");
    case THistoryFigure::QsKWh: return QStringLiteral("Qs [kWh]");
    case THistoryFigure::Eta1KWh: return QStringLiteral("Eta1 [kWh]");
    case THistoryFigure::Eta2KWh: return QStringLiteral("Eta2 [kWh]");
    // Figures other than the six named above take their header from HistoryFigureName.
    default: return QString::fromStdString(HistoryFigureName(kHistoryFigures[section - kFixedColumns - kInputColumns]));
    }
}
