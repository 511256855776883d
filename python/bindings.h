// The parts of the extension _thermocline, each adding its functions to the module.
#pragma once

#include <pybind11/pybind11.h>

void BindCaseRecord(pybind11::module_& module);
void BindRun(pybind11::module_& module);
void BindSweep(pybind11::module_& module);
void BindFit(pybind11::module_& module);
void BindCycle(pybind11::module_& module);
// Installs the translations of the user's language, once, where a Japanese locale asks for them.
void InstallUserLanguage();
