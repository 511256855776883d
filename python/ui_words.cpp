// The user's language in a Python process: the wording module translates through the catalogue an
// application object carries. English is the source text and needs none; under a Japanese locale
// the extension makes a core application of its own, unless the process has one (a Qt GUI in the
// same interpreter), and installs the catalogue into it.
#include <clocale>
#include <string>

#include <QCoreApplication>

#include "python/bindings.h"
#include "wording/ui_language.h"

void InstallUserLanguage()
{
    if (UiLanguage() != TUiLanguage::Japanese) return;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "thermocline";
        static char* argv[] = {name, nullptr};
        // Qt sets every locale category from the environment; Python's own settings (a comma as
        // decimal point would reach C's printf) stay as they were.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        new QCoreApplication(argc, argv);  // lives as long as the process
        std::setlocale(LC_ALL, locale.c_str());
    }
    InstallUiTranslations(*QCoreApplication::instance());
}
