// Asked before a report is made: the case's project, client, author and checker, as the case
// keeps them, for the user to type or confirm. Whatever is accepted heads the report and is kept
// in the case's folder for its next report.
#pragma once

#include <array>

#include <QDialog>

#include "history/report_fields.h"

class QLineEdit;

class TReportFieldsDialog : public QDialog {
    Q_OBJECT

public:
    TReportFieldsDialog(const TReportFields& kept, const QString& caseName, QWidget* parent = nullptr);

    TReportFields Fields() const;
    QLineEdit* Edit(int field) const { return edits_.at(std::size_t(field)); }

private:
    std::array<QLineEdit*, 4> edits_{};
};
