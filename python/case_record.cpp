/*
 * Converts between Python dicts of inputs and TTankParameters records, and registers these
 * conversions and the case file reading and writing as module functions. RecordOf demands exact
 * input names and reads each field by its kind; InputsOf writes the record back as a dict, with
 * the inlet as a word and reals widened from single precision. Bad values raise a TPythonError of
 * kind Input, and unreadable or unwritable files one of kind File. Reading and writing the
 * parameter file run with the GIL released.
 */
#include "python/case_record.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "command/input_phase.h"
#include "files/case_folder.h"
#include "files/parameter_file.h"
#include "model/records/input_fields.h"
#include "platform/errors.h"
#include "python/bindings.h"
#include "python/python_errors.h"

namespace py = pybind11;

namespace {

TPythonError InputProblem(const std::string& text) { return TPythonError(TPythonErrorKind::Input, text); }

std::int32_t InletTypeOf(const py::handle& value)
{
    // Python's bool is a subclass of int, so it is excluded explicitly; only 0 and 1 or their
    // names are taken.
    if (py::isinstance<py::str>(value)) {
        const std::string name = value.cast<std::string>();
        if (name == "pipe") return 0;
        if (name == "slot") return 1;
    } else if (py::isinstance<py::int_>(value) && !py::isinstance<py::bool_>(value)) {
        const long long number = value.cast<long long>();
        if (number == 0 || number == 1) return static_cast<std::int32_t>(number);
    }
    // Anything else, e.g. 'weir' or 2, is refused with its repr.
    throw InputProblem("inlet_type: 'pipe' or 'slot', not " + py::repr(value).cast<std::string>());
}

std::int32_t IntegerOf(std::string_view name, const py::handle& value)
{
    // numpy's integers too, through __index__; a float that holds an integer is no count.
    if (py::isinstance<py::bool_>(value) || !PyIndex_Check(value.ptr()))
        throw InputProblem(std::string(name) + ": a whole number, not " + py::repr(value).cast<std::string>());
    // PyNumber_Index returns a new reference, which reinterpret_steal takes over.
    const py::int_ number = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    int overflow = 0;
    // overflow flags values beyond long long; the bounds check then refuses anything beyond 32
    // bits, e.g. 2**31.
    const long long wide = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
    if (overflow != 0 || wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        throw InputProblem(std::string(name) + ": " + py::repr(value).cast<std::string>() + " is beyond the 32-bit range");
    return static_cast<std::int32_t>(wide);
}

float RealOf(std::string_view name, const py::handle& value)
{
    // Floats and any object that takes part in number protocols pass this check; bool is refused
    // as for integers.
    if (py::isinstance<py::bool_>(value) || !(py::isinstance<py::float_>(value) || PyNumber_Check(value.ptr())))
        throw InputProblem(std::string(name) + ": a number, not " + py::repr(value).cast<std::string>());
    // py::float_ applies Python's float() to the value.
    const double wide = py::float_(py::reinterpret_borrow<py::object>(value)).cast<double>();
    // Stored in single precision, as a run stores what it reads.
    const float stored = static_cast<float>(wide);
    // NaN and infinite values are refused after the conversion to single precision.
    if (!std::isfinite(stored))
        throw InputProblem(std::string(name) + ": " + py::repr(value).cast<std::string>() +
                           " is no finite number in single precision");
    return stored;
}

// The names a dict may hold, in the order of ts.dat.
py::list InputNames()
{
    py::list names;
    for (TInputField field : kInputFields) names.append(std::string(InputFieldName(field)));
    return names;
}

// The texts the record's values read as in tables and repr: "pipe", "100", "0.0005".
py::list InputValueTexts(const py::dict& inputs)
{
    // The texts come from the record, so they show values as stored, reals already in single
    // precision.
    const TTankParameters record = RecordOf(inputs);
    py::list texts;
    for (TInputField field : kInputFields)
        texts.append(py::make_tuple(std::string(InputFieldName(field)), InputValueText(record, field)));
    return texts;
}

py::dict LoadCase(const std::filesystem::path& folderOrFile)
{
    const std::filesystem::path file = CaseAt(folderOrFile).FileRead();
    TTankParameters record;
    TParameterReadStop stop;
    bool read = false;
    {
        // No Python object is touched while the GIL is released; the record and stop are C++
        // values.
        py::gil_scoped_release released;
        read = LoadParameterFile(record, nullptr, file, &stop);
    }
    // A file that could not be read at all is a File error; a stopped reading is an Input error.
    if (!read) throw TPythonError(TPythonErrorKind::File, file.string() + ": " + ParameterFileProblem(file));
    // What a stopped reading leaves in the record is not what the file says.
    if (stop.Stopped) throw InputProblem(file.string() + ": " + ParameterFileProblem(file));
    return InputsOf(record);
}

void SaveCase(const py::dict& inputs, const std::filesystem::path& folder)
{
    const TTankParameters record = RecordOf(inputs);
    std::string unwritten;
    bool saved = false;
    {
        py::gil_scoped_release released;
        // The callback keeps only the last line it was given, which the error then reports.
        saved = SaveParameters(record, [&unwritten](const std::string& line) { unwritten = line; }, folder);
    }
    if (!saved)
        throw TPythonError(TPythonErrorKind::File,
                           ParameterFileIn(folder).string() + ": " + (unwritten.empty() ? "not written" : unwritten));
}

}  // namespace

TTankParameters RecordOf(const py::dict& inputs)
{
    // First pass: every key must resolve to an input whose name is exactly the key, so a key the
    // lookup maps onto a differently named field is refused too.
    for (const auto& [key, value] : inputs) {
        const std::string name = py::str(key).cast<std::string>();
        const auto field = InputFieldNamed(name);
        if (!field || InputFieldName(*field) != name)
            throw InputProblem("no input is named " + py::repr(key).cast<std::string>());
    }
    TTankParameters record;
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        const py::str key(std::string(info.Name));
        // A missing input raises, except WeirWidth, which the record then leaves at its default.
        if (!inputs.contains(key)) {
            if (field == TInputField::WeirWidth) continue;  // a pipe needs none
            throw InputProblem("the input " + std::string(info.Name) + " is missing");
        }
        const py::handle value = inputs[key];
        // The field's kind picks the member pointer and the conversion.
        switch (info.Kind) {
        case TInputKind::InletChoice: record.*info.IntegerMember = InletTypeOf(value); break;
        case TInputKind::Integer: record.*info.IntegerMember = IntegerOf(info.Name, value); break;
        case TInputKind::Real: record.*info.RealMember = RealOf(info.Name, value); break;
        }
    }
    return record;
}

py::dict InputsOf(const TTankParameters& record)
{
    py::dict inputs;
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        const py::str key(std::string(info.Name));
        switch (info.Kind) {
        // Zero reads as "pipe" and any other value as "slot".
        case TInputKind::InletChoice: inputs[key] = record.*info.IntegerMember == 0 ? "pipe" : "slot"; break;
        case TInputKind::Integer: inputs[key] = record.*info.IntegerMember; break;
        case TInputKind::Real: inputs[key] = static_cast<double>(record.*info.RealMember); break;
        }
    }
    return inputs;
}

TTankParameters RecordAsRead(const TTankParameters& record)
{
    try {
        // A conversion failure in the display round-trip surfaces as an InputError.
        return ReadBackAsShown(record);
    } catch (const EConvertError& error) {
        throw InputProblem(error.Message() + ".");
    }
}

void BindCaseRecord(py::module_& module)
{
    // Each lambda composes the conversions above, so errors from RecordOf reach Python as the same
    // InputError.
    module.def("input_names", &InputNames, "The inputs' names in the order of ts.dat.");
    module.def("normalized_inputs", [](const py::dict& inputs) { return InputsOf(RecordOf(inputs)); },
               "The inputs as the record holds them (reals in single precision); raises InputError.");
    module.def("input_value_texts", &InputValueTexts, "(name, text) of every input as tables write it.");
    module.def("inputs_as_read", [](const py::dict& inputs) { return InputsOf(RecordAsRead(RecordOf(inputs))); },
               "The inputs as a run reads them after the window showed them (display rounding).");
    module.def("load_case", &LoadCase, py::arg("path"), "The inputs of a case folder's ts.dat or of a parameter file.");
    module.def("save_case", &SaveCase, py::arg("inputs"), py::arg("folder"), "Writes <folder>/ts.dat as a run stores it.");
}
