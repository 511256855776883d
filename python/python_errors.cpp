/*
 * Turns each TPythonError reaching pybind11 into an instance of the thermocline package's
 * exception class of that kind, with the error's message. An ArithmeticFault also gets the step as
 * its step keyword. Any other exception passes on to pybind11's other translators.
 */
#include "python/python_errors.h"

namespace py = pybind11;

namespace {

const char* ClassName(TPythonErrorKind kind)
{
    switch (kind) {
    case TPythonErrorKind::Input: return "InputError";
    case TPythonErrorKind::Arithmetic: return "ArithmeticFault";
    case TPythonErrorKind::File: return "FileError";
    }
    // Reached only for a kind outside the three above.
    return "Error";
}

}  // namespace

void RegisterErrorTranslation()
{
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const TPythonError& error) {
            // The classes live in the pure-Python package, which has imported the extension by now.
            const py::object errorClass = py::module_::import("thermocline").attr(ClassName(error.Kind));
            // Only the arithmetic class is called with a step; the other two take the message
            // alone.
            const py::object instance = error.Kind == TPythonErrorKind::Arithmetic
                                            ? errorClass(error.what(), py::arg("step") = error.Step)
                                            : errorClass(error.what());
            // Setting the error indicator is how a translator reports its result; pybind11 then
            // raises it in Python.
            PyErr_SetObject(errorClass.ptr(), instance.ptr());
        }
    });
}
