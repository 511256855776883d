// The one place where an error becomes what the user sees: the error's message and a full stop,
// handed to a reporter. The window's reporter is a message box; batch mode, the study and tests
// plug in their own.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/errors.h"

using ErrorReporter = std::function<void(const std::string& text)>;

// The message of one of the program's errors (or what() of any other) followed by ".".
inline std::string ErrorReportText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message() + ".";
    return std::string(error.what()) + ".";
}
