// Where a dialog's export goes: the save dialog opened in the folder of the last file saved (at
// first the given folder), which then remembers the new one.
#pragma once

#include <QString>

class QWidget;

// The file as the dialog answered it, with the extension of the filter's first pattern ("CSV
// (*.csv)": ".csv") added when it was typed without it.
QString WithFilterSuffix(const QString& file, const QString& filter);

// The file chosen, or empty when the user cancelled; `lastFolder` becomes the chosen file's folder.
// A name typed without the filter's extension gets it, and asks before it replaces a file of that name.
QString AskSaveFile(QWidget* parent, QString& lastFolder, const QString& firstFolder, const QString& title,
                    const QString& defaultName, const QString& filter);
