// Where a start from the applications menu works. Such a start has the home folder as its
// current folder, so the program moves to a folder of its own under the user's documents
// (Documents/Thermocline, or the localised documents folder named in user-dirs.dirs).
#pragma once

#include <QString>

QString DesktopFolder();

// The example ts.dat installed beside the program (share/thermocline/ts.dat under its prefix).
QString InstalledExampleFile();

// Makes folder the current folder, creating it first if needed; a folder created here gets a copy
// of example (when there is one) as its ts.dat, an existing folder is left as the user keeps it.
// False when the folder cannot be created or entered: the current folder is then unchanged.
bool EnterDesktopFolder(const QString& folder, const QString& example);
