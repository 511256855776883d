#include "app/save_file_question.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString AskSaveFile(QWidget* parent, QString& lastFolder, const QString& firstFolder, const QString& title,
                    const QString& defaultName, const QString& filter)
{
    const QString folder = lastFolder.isEmpty() ? firstFolder : lastFolder;
    const QString file = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(defaultName), filter);
    if (!file.isEmpty()) lastFolder = QFileInfo(file).absolutePath();
    return file;
}
