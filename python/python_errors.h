// The one place where the program's errors become Python exceptions: the binding throws a
// TPythonError naming the class of thermocline's small hierarchy (thermocline/__init__.py) and
// the program's own message; the translator registered at import raises that class.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <pybind11/pybind11.h>

enum class TPythonErrorKind {
    Input,       // thermocline.InputError: an input the program cannot use
    Arithmetic,  // thermocline.ArithmeticFault: the run faulted, in Step (0: outside the time loop)
    File,        // thermocline.FileError: a file that cannot be read or written
};

class TPythonError : public std::runtime_error {
public:
    TPythonError(TPythonErrorKind kind, const std::string& message, std::int64_t step = 0)
        : std::runtime_error(message), Kind(kind), Step(step)
    {
    }
    TPythonErrorKind Kind;
    std::int64_t Step;
};

// Registers the translation of TPythonError into the package's exception classes.
void RegisterErrorTranslation();
