#include "app/window_run.h"

#include <memory>

#include <QApplication>

#include "app/main_window.h"
#include "platform/widgets/error_report.h"

int RunWindow(TTankParameters& parameters, TTankResults& results)
{
    std::unique_ptr<TMainWindow> window;
    try {
        window = std::make_unique<TMainWindow>(parameters, results);
    } catch (const std::exception& error) {
        ShowErrorBox(nullptr, ErrorReportText(error));
        return 0;
    }
    window->show();
    QApplication::exec();
    return 0;
}
