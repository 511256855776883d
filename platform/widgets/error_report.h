// The window's error reporter: a message box with the report (platform/error_reporter.h).
#pragma once

#include <string>

#include "platform/error_reporter.h"

class QWidget;

// The report as the message box shows it: a quoted text (the content of an edit, in a conversion
// error) longer than 60 characters is cut to its first 60 and "…", so that a text pasted by
// mistake cannot stretch the box beyond the screen. Other reports pass unchanged.
std::string ShortenedForDisplay(const std::string& text);

// A modal message box with the error icon and one OK button, titled with the program's name,
// showing the report shortened for display. Reporters that are not a box (stderr in batch mode)
// get the full text.
void ShowErrorBox(QWidget* parent, const std::string& text);
