/*
 * Opens a save dialog in the folder of the last file saved and makes sure the chosen name carries
 * the filter's extension. WithFilterSuffix finds the first "*.ext" pattern in the filter and
 * appends that extension when it is missing. AskSaveFile asks about replacing an existing file
 * only when that appended extension changed the name, and records the chosen folder in the
 * caller's lastFolder.
 */
#include "app/save_file_question.h"

#include <QDir>
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

QString WithFilterSuffix(const QString& file, const QString& filter)
{
    // Built once and shared by every call. On "CSV (*.csv)" it captures "csv"; a filter with no
    // such pattern leaves the file as answered.
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch pattern = firstPattern.match(filter);
    if (!pattern.hasMatch()) return file;
    const QString suffix = pattern.captured(1);
    // The test ignores case, so "Study.CSV" is kept as it is, while "study" becomes "study.csv".
    if (QFileInfo(file).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return file;
    return file + QLatin1Char('.') + suffix;
}

QString AskSaveFile(QWidget* parent, QString& lastFolder, const QString& firstFolder, const QString& title,
                    const QString& defaultName, const QString& filter)
{
    const QString folder = lastFolder.isEmpty() ? firstFolder : lastFolder;
    const QString answer = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(defaultName), filter);
    if (answer.isEmpty()) return answer;
    const QString file = WithFilterSuffix(answer, filter);
    // The dialog's own overwrite question covered only the name it returned, so a name changed by
    // the added extension needs its own question. Answering No returns empty, like a cancel, and
    // leaves lastFolder unchanged.
    if (file != answer && QFileInfo::exists(file) &&
        QMessageBox::question(parent, title,
                              QCoreApplication::translate("TSaveFileQuestion", "%1 already exists. Replace it?")
                                  .arg(QDir::toNativeSeparators(file))) != QMessageBox::Yes)
        return {};
    lastFolder = QFileInfo(file).absolutePath();
    return file;
}
