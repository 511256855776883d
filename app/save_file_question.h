// Where a dialog's export goes: the save dialog opened in the folder of the last file saved (at
// first the given folder), which then remembers the new one.
#pragma once

#include <QString>

class QWidget;

// The file chosen, or empty when the user cancelled; `lastFolder` becomes the chosen file's folder.
QString AskSaveFile(QWidget* parent, QString& lastFolder, const QString& firstFolder, const QString& title,
                    const QString& defaultName, const QString& filter);
