// thermocline.sweep: the case grid of `thermocline sweep` from a case and its variations, run on
// every core by the study engine, or case by case for an executor; either way the table's text is
// the CLI's, byte for byte.
#include <span>
#include <thread>

#include <pybind11/stl.h>

#include "command/input_phase.h"
#include "command/run_cancelled.h"
#include "study/ordered_workers.h"
#include "study/case_grid.h"
#include "study/study_request.h"
#include "study/sweep_csv.h"
#include "study/sweep_run.h"
#include "study/window_case.h"
#include "python/bindings.h"
#include "python/case_record.h"
#include "python/interruptible_call.h"
#include "python/python_errors.h"
#include "wording/diagnosis_wording.h"

namespace py = pybind11;

namespace {

// Variations as the sweep's --vary takes them: (name, "START:STOP:STEP" or "v1,v2,…"). Varying an
// input twice, or more than three inputs, is refused as the command refuses it.
TCaseGrid GridOf(const py::dict& inputs, const std::vector<std::pair<std::string, std::string>>& varied)
{
    const TTankParameters base = RecordOf(inputs);
    std::vector<TVariation> variations;
    try {
        for (const auto& [name, values] : varied) variations.push_back(ParseVariation(name + "=" + values));
    } catch (const EStudyUsage& error) {
        throw TPythonError(TPythonErrorKind::Input, error.Message());
    }
    if (variations.size() > 3) throw TPythonError(TPythonErrorKind::Input, "vary: at most three inputs");
    for (std::size_t a = 0; a < variations.size(); ++a)
        if (IsVaried(std::span(variations).subspan(a + 1), variations[a].Field))
            throw TPythonError(TPythonErrorKind::Input,
                               "vary: " + std::string(InputFieldName(variations[a].Field)) + " varied twice");
    return TCaseGrid(ShownFieldTexts(base), std::move(variations));
}

py::tuple TextsTuple(const TInputTexts& texts)
{
    py::tuple tuple(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) tuple[k] = texts[k];
    return tuple;
}

// Every case of the grid as a plain, picklable description: (case number, the twelve texts typed).
py::list SweepCases(const py::dict& inputs, const std::vector<std::pair<std::string, std::string>>& varied)
{
    const TCaseGrid grid = GridOf(inputs, varied);
    py::list cases;
    for (std::int64_t number = 1; number <= grid.CaseCount(); ++number)
        cases.append(py::make_tuple(number, TextsTuple(grid.CaseInputs(number))));
    return cases;
}

// One case's row of the table, for whichever process an executor runs it in.
std::string SweepRowText(std::int64_t caseNumber, const std::vector<std::string>& typedTexts, bool autoGrid)
{
    if (typedTexts.size() != kInputFieldCount)
        throw TPythonError(TPythonErrorKind::Input, "a case holds " + std::to_string(kInputFieldCount) + " texts");
    TInputTexts texts;
    std::copy(typedTexts.begin(), typedTexts.end(), texts.begin());
    py::gil_scoped_release released;
    return SweepCsvRow(caseNumber, RunWindowCase(texts, {}, autoGrid), FindingInEnglish);
}

// Rows that may wait for an earlier, slower case, per worker, as the command's study keeps them.
constexpr std::int64_t kRowsAheadPerThread = 4;

// The whole table, the cases on `workers` threads (0: every core), in case order as the command's
// study runs them. Ctrl-C stops the running cases too, after their current step, where the command
// lets them end for its partial table: here the whole table is dropped with KeyboardInterrupt.
std::string SweepTable(const py::dict& inputs, const std::vector<std::pair<std::string, std::string>>& varied, int workers,
                       bool autoGrid)
{
    const TCaseGrid grid = GridOf(inputs, varied);
    const int threads = workers > 0 ? workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return CallInterruptibly<std::string>([&](std::stop_token stop) {
        const auto stopBetweenSteps = [&stop](std::int32_t) {
            if (stop.stop_requested()) throw TRunCancelled{};
        };
        const auto runCase = [&](std::int64_t position) {
            const std::int64_t caseNumber = position + 1;
            return SweepRow(caseNumber, RunWindowCase(grid.CaseInputs(caseNumber), stopBetweenSteps, autoGrid),
                            FindingInEnglish);
        };
        std::string table = SweepCsvHeader(autoGrid);
        TOrderedWorkers<TSweepRow>::Run(grid.CaseCount(), threads, kRowsAheadPerThread * threads, stop, runCase,
                                        [&table](std::int64_t, TSweepRow&& row) { table += row.Csv; });
        return table;
    });
}

}  // namespace

void BindSweep(py::module_& module)
{
    module.def("sweep_header", &SweepCsvHeader, py::arg("auto_grid") = false, "The header row of the sweep's table.");
    module.def("sweep_cases", &SweepCases, py::arg("inputs"), py::arg("varied"),
               "(case number, texts) of every case of the grid, in case order.");
    module.def("sweep_row", &SweepRowText, py::arg("case_number"), py::arg("texts"), py::arg("auto_grid") = false,
               "One case's row of the table.");
    module.def("sweep_table", &SweepTable, py::arg("inputs"), py::arg("varied"), py::arg("workers") = 0,
               py::arg("auto_grid") = false,
               "The whole table, the cases run on `workers` threads (0: every core).");
}
