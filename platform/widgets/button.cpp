#include "platform/widgets/button.h"

#include "platform/errors.h"
#include "platform/widgets/form.h"

TButton::TButton(TForm& owner, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), &owner), owner_(owner)
{
    connect(this, &QPushButton::clicked, this, [this] { runClick(); });
}

void TButton::runClick()
{
    // The program's errors and the standard library's alike end the click in the error report.
    try {
        if (OnClick) OnClick();
    } catch (const std::exception& error) {
        owner_.ReportError(error);
    }
}
