/*
 * Runs the form's run handler and turns a cancellation into a memo line.
 */
#include "app/run_cancellation.h"

#include "app/form1.h"

bool RunUnlessCancelled(TForm1& form)
{
    try {
        form.Button1Click();
        return false;
    } catch (const TRunCancelled&) {
        form.Memo2->Append(kRunCancelledLine);
        return true;
    }
}
