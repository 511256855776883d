#include "cli/desktop_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Thermocline");
}

QString InstalledExampleFile()
{
    // Relative to the executable, so that any prefix (and a staged install) finds its own copy.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" THERMOCLINE_EXAMPLE_FROM_BINDIR);
}

bool EnterDesktopFolder(const QString& folder, const QString& example)
{
    const bool created = !QDir(folder).exists();
    if (created && !QDir().mkpath(folder)) return false;
    if (created) QFile::copy(example, folder + QStringLiteral("/ts.dat"));  // no example: the window says ts.dat is missing
    return QDir::setCurrent(folder);
}
