/*
 * Builds the main window for a case, shows it, and runs the Qt event loop until the window closes,
 * returning 0 in every case.
 */
#include "app/window_run.h"

#include <memory>

#include <QApplication>

#include "files/case_folder.h"
#include "app/main_window.h"
#include "platform/widgets/error_report.h"

int RunWindow(TTankParameters& parameters, TTankResults& results, const std::string& casePath)
{
    std::unique_ptr<TMainWindow> window;
    TFormSetup setup;
    if (!casePath.empty()) {
        const TCaseLocation where = CaseAt(casePath);
        setup.Folder = where.Folder;
        setup.ParameterFile = where.ParameterFile;
    }
    try {
        window = std::make_unique<TMainWindow>(parameters, results, std::move(setup));
    } catch (const std::exception& error) {
        ShowErrorBox(nullptr, ErrorReportText(error));
        return 0;
    }
    window->show();
    QApplication::exec();
    return 0;
}
