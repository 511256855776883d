// The fit dialog's panel of results in the user's language: the lines `thermocline fit` prints
// ("key: value", wording/fit_report_wording.h), each key named as a person reads it and the words
// of its value translated. In English the panel is those lines as they are.
#pragma once

#include <string>

#include <QString>

QString FitPanelText(const std::string& reportLines);
