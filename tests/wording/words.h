// The wording's QStrings as the std::string the expectations are written in.
#pragma once

#include <string>

#include <QString>

inline std::string Words(const QString& text) { return text.toStdString(); }
