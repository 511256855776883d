// The main form: the run and close buttons, the figures memo, the inlet choice, the twelve
// inputs, the status memo, and the chart drawn on the client area during a run.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "platform/line_sink.h"
#include "platform/widgets/bit_btn.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/radio_group.h"
#include "command/form_face.h"
#include "command/form_inputs.h"
#include "command/run_command.h"

// What the window needs from whoever starts it.
struct TFormSetup {
    std::filesystem::path Folder = ".";  // where ts.dat, ts.out and ondo.out live
    // The parameter file read at start-up; empty: ts.dat of the folder. A file of another name is
    // only read: runs store ts.dat beside it.
    std::filesystem::path ParameterFile;
    LineSink MemoEcho;                   // told every line appended to either memo
    ErrorReporter ReportError;           // empty: the message box
    TModelRunner RunModel;               // empty: RunTankModel, right here
};

class TForm1 : public TForm {
public:
    // The records live as long as the program; the window only reads and fills them.
    TForm1(TTankParameters& parameters, TTankResults& results, TFormSetup setup = {});

    TButton* Button1;
    TBitBtn* BitBtn1;
    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TEdit* Edit1;
    TLabel* Label2;
    TEdit* Edit2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit7;
    TEdit* Edit8;
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11;
    TMemo* Memo2;
    TLabel* Label13;
    TEdit* Edit12;
    TLabel* Label1;

    // The run command on what the inputs hold; the window shows its drawing as it grows.
    void Button1Click();
    void ShowParameters();

    // The case the form works on: its folder, where runs write their files.
    const std::filesystem::path& Folder() const { return setup_.Folder; }
    // Works on another case from now on: loads `parameterFile` (empty: ts.dat of the folder) and
    // shows it exactly as at start-up. The caller has made sure the file reads.
    void OpenCase(const std::filesystem::path& folder, const std::filesystem::path& parameterFile = {});
    // Only changes where the next run writes; the inputs stay as they are.
    void SetFolder(const std::filesystem::path& folder) { setup_.Folder = folder; }

    // How the last click on the run button ended; empty before the first.
    const std::optional<TRunReport>& LastRun() const { return lastRun_; }
    // Whether ts.dat was there to show at start-up.
    bool ParametersLoaded() const { return parametersLoaded_; }

    // The inputs as texts, and back: Edit<n> is EditNumbered(n).
    TFormInputs TypedInputs() const;
    void ShowTypedInputs(const TFormInputs& inputs);
    TEdit* EditNumbered(int number) const { return edits_[number - 1]; }

private:
    void createControls();
    void giveOwnFonts();
    void setTabStops();
    void connectCommands();
    void loadInputs();

    TRunSurroundings runSurroundings(TFormInputs& typed);

    TTankParameters& parameters_;
    TTankResults& results_;
    TFormSetup setup_;
    std::array<TEdit*, kInputEditCount> edits_{};
    std::optional<TRunReport> lastRun_;
    bool parametersLoaded_ = false;
};
