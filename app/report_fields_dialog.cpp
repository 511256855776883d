/*
 * Report heading dialog: one line edit for each entry of ReportFieldWords, each tied to a string
 * member of TReportFields through a pointer to member. The constructor fills the edits from the
 * kept fields and Fields reads them back through the same list in the same order, indexing edits_,
 * which has four slots.
 */
#include "app/report_fields_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "wording/report_wording.h"

TReportFieldsDialog::TReportFieldsDialog(const TReportFields& kept, const QString& caseName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Report heading"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Kept with the case %1 for its next reports.").arg(caseName), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    const QList<TReportFieldWords> fields = ReportFieldWords();
    for (int i = 0; i < fields.size(); ++i) {
        // kept.*Member reads the string field this entry stands for.
        edits_[std::size_t(i)] = new QLineEdit(QString::fromStdString(kept.*(fields[i].Member)), this);
        edits_[std::size_t(i)]->setMinimumWidth(320);
        form->addRow(fields[i].Name, edits_[std::size_t(i)]);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TReportFields TReportFieldsDialog::Fields() const
{
    TReportFields fields;
    const QList<TReportFieldWords> words = ReportFieldWords();
    // Values are trimmed; members not in the list keep their default.
    for (int i = 0; i < words.size(); ++i) fields.*(words[i].Member) = edits_[std::size_t(i)]->text().trimmed().toStdString();
    return fields;
}
