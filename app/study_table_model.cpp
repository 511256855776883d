/*
 * Holds a study's rows as a Qt table model. Each TSweepRow is kept whole, and is also split once
 * into CSV fields when it is added, so data() only translates cells. The column names come from
 * the sweep CSV header, for typed or recommended grids as Clear chooses. CsvTable rebuilds the
 * text from that header and each row's own CSV record. Clear resets the model and AddRow appends,
 * each inside the begin/end calls views rely on.
 */
#include "app/study_table_model.h"

#include <QBrush>
#include <QColor>

#include "study/sweep_csv.h"
#include "wording/diagnosis_wording.h"
#include "wording/report_wording.h"

namespace {

// A cell as the user reads it: the keys the CSV keeps for the inlet, the status, the severities
// and the finding in the user's language; every other cell as the CSV has it.
QString ShownStudyCell(const QString& column, const QString& cell)
{
    // Blank cells stay blank rather than falling into a translated branch such as "error".
    if (cell.isEmpty()) return cell;
    if (column == QLatin1String("inlet_type")) return ReportInputValue({TInputField::InletType, cell.toStdString()});
    // Any status other than "ok" or "refused" is shown as an error.
    if (column == QLatin1String("status"))
        return cell == QLatin1String("ok") ? TStudyTableModel::tr("ok") : cell == QLatin1String("refused") ? TStudyTableModel::tr("refused")
                                                                                                          : TStudyTableModel::tr("error");
    // A verdict or judgement that matches no severity name falls through and is shown as stored.
    if (column == QLatin1String("verdict") || column == QLatin1String("judgement"))
        for (TSeverity severity : {TSeverity::Fine, TSeverity::Caution, TSeverity::Fail})
            if (cell == QLatin1String(SeverityName(severity))) return SeverityWords(severity);
    if (column == QLatin1String("grid"))
        return cell == QLatin1String("recommended") ? TStudyTableModel::tr("recommended") : TStudyTableModel::tr("typed");
    // The loop walks the verdicts by number from Fine to Refused, so only verdicts in that range
    // are translated.
    if (column == QLatin1String("finding"))
        for (int v = int(TSchemeVerdict::Fine); v <= int(TSchemeVerdict::Refused); ++v)
            if (cell.toStdString() == FindingInEnglish(TSchemeVerdict(v))) return FindingWords(TSchemeVerdict(v));
    return cell;
}

}  // namespace

namespace {

QStringList Cells(const std::string& csvRecord)
{
    QStringList cells;
    for (const std::string& cell : CsvFields(csvRecord)) cells << QString::fromStdString(cell);
    return cells;
}

// The line ends of a CSV record do not belong to its last field.
std::string WithoutLineEnd(const std::string& record)
{
    // "a,b\r\n" keeps up to index 2, giving "a,b"; a record made only of line ends gives npos + 1
    // = 0, an empty string.
    return record.substr(0, record.find_last_not_of("\r\n") + 1);
}

}  // namespace

// Starts with the typed-grid columns, so a model never cleared still has a header.
TStudyTableModel::TStudyTableModel(QObject* parent)
    : QAbstractTableModel(parent), columns_(Cells(WithoutLineEnd(SweepCsvHeader())))
{
}

void TStudyTableModel::Clear(bool autoGrid)
{
    beginResetModel();
    autoGrid_ = autoGrid;
    columns_ = Cells(WithoutLineEnd(SweepCsvHeader(autoGrid)));
    rows_.clear();
    cells_.clear();
    endResetModel();
}

void TStudyTableModel::AddRow(const TSweepRow& row)
{
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    cells_.push_back(Cells(WithoutLineEnd(row.Csv)));
    endInsertRows();
}

std::string TStudyTableModel::CsvTable() const
{
    // The header follows autoGrid_, so it matches the columns Clear set; each row's record is
    // appended as it is, with its own line end.
    std::string table = SweepCsvHeader(autoGrid_);
    for (const TSweepRow& row : rows_) table += row.Csv;
    return table;
}

int TStudyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// A flat table: an item has no children.
int TStudyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_.size(); }

QVariant TStudyTableModel::data(const QModelIndex& index, int role) const
{
    // Guards against indexes for rows no longer held.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The row also sets the background: an ok case with a caution verdict is pale yellow, and any
    // other case that is not ok and fine is pale red. For example, a refused case with a Fine
    // verdict is red.
    const TSweepRow& row = rows_[static_cast<std::size_t>(index.row())];
    // value() gives an empty string past the end of a list, so a row with fewer fields than
    // columns shows blanks.
    if (role == Qt::DisplayRole)
        return ShownStudyCell(columns_.value(index.column()), cells_[static_cast<std::size_t>(index.row())].value(index.column()));
    // The rows a reader should doubt stand out as they do in the plot.
    if (role == Qt::BackgroundRole && (row.Status != TCaseStatus::Ok || row.Verdict != TSeverity::Fine))
        return QBrush(row.Status == TCaseStatus::Ok && row.Verdict == TSeverity::Caution ? QColor(255, 243, 205)
                                                                                       : QColor(250, 215, 215));
    return {};
}

QVariant TStudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columns_.value(section);
    // Row headers count from 1 by position, not by case number.
    return section + 1;
}
