// The one place where an error becomes what the user sees: the error's message and a full stop,
// handed to a reporter. The window's reporter is a message box; batch mode and tests plug in
// their own.
#pragma once

#include <exception>
#include <functional>
#include <string>

class QWidget;

using ErrorReporter = std::function<void(const std::string& text)>;

// The message of one of the program's errors (or what() of any other) followed by ".".
std::string ErrorReportText(const std::exception& error);

// The report as the message box shows it: a quoted text (the content of an edit, in a conversion
// error) longer than 60 characters is cut to its first 60 and "…", so that a text pasted by
// mistake cannot stretch the box beyond the screen. Other reports pass unchanged.
std::string ShortenedForDisplay(const std::string& text);

// A modal message box with the error icon and one OK button, titled with the program's name,
// showing the report shortened for display. Reporters that are not a box (stderr in batch mode)
// get the full text.
void ShowErrorBox(QWidget* parent, const std::string& text);
