// _thermocline: the extension behind `import thermocline`. It takes and returns plain dicts,
// strings and numpy arrays; thermocline/__init__.py makes them the classes a notebook reads.
#include <pybind11/pybind11.h>

#include "python/bindings.h"
#include "python/python_errors.h"

PYBIND11_MODULE(_thermocline, module)
{
    module.doc() = "Thermocline's engines: runs, checks, sweeps, fits and cycles of a stratified tank.";
    RegisterErrorTranslation();
    BindCaseRecord(module);
    BindRun(module);
    BindSweep(module);
    BindFit(module);
    BindCycle(module);
    InstallUserLanguage();
}
