// The words that read the same in every language, listed in this one place: the names of the
// inputs and figures as CSV headers and keys write them (the columns taken from the CSV writers
// themselves), symbols of the figures and the scheme, units, file names and formats, and the
// program's name. Anything else in ASCII letters beside
// Japanese is English left untranslated.
#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

bool IsUntranslatedTerm(std::string_view word);

// The words of `text` (runs of ASCII letters, digits and '_' holding two letters or more) that
// are no such term, in order.
QStringList EnglishWordsIn(const QString& text);
