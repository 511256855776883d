// The case folders opened or saved last, newest first, kept in the settings between sessions.
#pragma once

#include <QSettings>
#include <QStringList>

class TRecentCases {
public:
    static constexpr int kKept = 8;

    explicit TRecentCases(QSettings& settings) : settings_(settings) {}

    QStringList Folders() const;
    // Puts the folder first; an older mention of it goes, and the ninth falls off.
    void Add(const QString& folder);

private:
    QSettings& settings_;
};
