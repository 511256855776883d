/*
 * Keeps the recent folder list as a string list under one settings key, normalising each path so
 * one folder, however written, appears once.
 */
#include "app/recent_cases.h"

#include <QDir>

namespace {

const QString kKey = QStringLiteral("recentCases");

}  // namespace

QStringList TRecentCases::Folders() const { return settings_.value(kKey).toStringList(); }

void TRecentCases::Add(const QString& folder)
{
    // A relative or dotted path becomes absolute and clean, e.g. "x/../y" becomes the absolute
    // path of "y".
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList folders = Folders();
    folders.removeAll(clean);
    folders.prepend(clean);
    while (folders.size() > kKept) folders.removeLast();
    settings_.setValue(kKey, folders);
    // Written to storage at once rather than whenever QSettings next syncs.
    settings_.sync();
}
