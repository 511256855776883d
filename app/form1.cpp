/*
 * Builds the main form: controls at fixed geometry, fonts, tab order, the run button and memo
 * echo, then the parameters from ts.dat or the given file. The constructor's order matters: every
 * later step dereferences the controls that createControls makes, and loadInputs comes last
 * because it fills the edits. A click on the run button collects the typed texts and hands them to
 * RunCommand together with callbacks into the memos and the canvas. The report it returns is kept
 * as lastRun_.
 */
#include "app/form1.h"

#include <QPalette>
#include <QWidget>

#include "files/parameter_file.h"
#include "model/records/input_fields.h"
#include "platform/conversions.h"
#include "platform/widgets/screen_font.h"
#include "command/input_phase.h"

namespace {

// Gives the control its object name and geometry, and returns the same pointer typed as it came
// in, so each line can assign it directly.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// The label of Edit<edit> and of the radio group's items, as the table of inputs names them.
std::string LabelOf(int edit) { return std::string(EditLabel(edit)); }
// The item text for inlet type 0 or 1, so the radio item index equals the inlet type value.
std::string InletItem(std::int32_t inletType)
{
    return std::string(InputPlaceFor(TInputField::InletType, inletType).Label);
}

}  // namespace

TForm1::TForm1(TTankParameters& parameters, TTankResults& results, TFormSetup setup)
    : TForm(kFormClientWidth, kFormClientHeight, kFormCaption, kFormFontFace, kFormFontPixelHeight),
      parameters_(parameters),
      results_(results),
      setup_(std::move(setup))
{
    SetErrorReporter(setup_.ReportError);
    createControls();
    giveOwnFonts();
    setTabStops();
    connectCommands();
    loadInputs();
}

void TForm1::createControls()
{
    Button1 = Place(new TButton(*this, "実行"), "Button1", 512, 19, 52, 20);
    BitBtn1 = Place(new TBitBtn(*this, "終了"), "BitBtn1", 512, 64, 52, 20);
    Memo1 = Place(new TMemo(this, ssNone), "Memo1", 406, 13, 91, 90);
    RadioGroup1 = Place(new TRadioGroup(this, {InletItem(0), InletItem(1)}), "RadioGroup1", 406, 109, 148, 52);
    Edit1 = Place(new TEdit(this), "Edit1", 499, 165, 45, 23);
    Label2 = Place(new TLabel(this, LabelOf(1)), "Label2", 406, 173, 52, 20);
    Edit2 = Place(new TEdit(this), "Edit2", 499, 192, 45, 23);
    Label3 = Place(new TLabel(this, LabelOf(2)), "Label3", 406, 197, 60, 12);
    Label4 = Place(new TLabel(this, LabelOf(3)), "Label4", 406, 226, 88, 12);
    Label5 = Place(new TLabel(this, LabelOf(4)), "Label5", 406, 255, 64, 12);
    Label6 = Place(new TLabel(this, LabelOf(5)), "Label6", 406, 285, 88, 12);
    Label7 = Place(new TLabel(this, LabelOf(6)), "Label7", 406, 314, 56, 12);
    Label8 = Place(new TLabel(this, LabelOf(7)), "Label8", 406, 343, 56, 12);
    Label9 = Place(new TLabel(this, LabelOf(8)), "Label9", 406, 372, 49, 12);
    Label10 = Place(new TLabel(this, LabelOf(9)), "Label10", 406, 401, 61, 12);
    Label11 = Place(new TLabel(this, LabelOf(10)), "Label11", 406, 426, 56, 12);
    Label12 = Place(new TLabel(this, LabelOf(11)), "Label12", 406, 455, 48, 12);
    Edit3 = Place(new TEdit(this), "Edit3", 499, 221, 45, 23);
    Edit4 = Place(new TEdit(this), "Edit4", 499, 250, 45, 23);
    Edit5 = Place(new TEdit(this), "Edit5", 499, 280, 45, 23);
    Edit6 = Place(new TEdit(this), "Edit6", 499, 309, 45, 23);
    Edit7 = Place(new TEdit(this), "Edit7", 499, 338, 45, 23);
    Edit8 = Place(new TEdit(this), "Edit8", 499, 367, 45, 23);
    Edit9 = Place(new TEdit(this), "Edit9", 499, 396, 45, 23);
    Edit10 = Place(new TEdit(this), "Edit10", 499, 421, 45, 23);
    Edit11 = Place(new TEdit(this), "Edit11", 499, 450, 45, 23);
    Memo2 = Place(new TMemo(this, ssBoth), "Memo2", 9, 519, 455, 58);
    Label13 = Place(new TLabel(this, LabelOf(12)), "Label13", 406, 484, 92, 12);
    Edit12 = Place(new TEdit(this), "Edit12", 499, 479, 45, 23);
    Label1 = Place(new TLabel(this, "槽内温度分布の推移"), "Label1", 102, 13, 142, 20);
    Memo1->SetLines({""});
    Memo2->SetLines({""});
    // The order here defines EditNumbered: Edit1 sits at index 0 and Edit12 at index 11.
    edits_ = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
}

void TForm1::giveOwnFonts()
{
    Memo1->setFont(ScreenFont("ＭＳ ゴシック", 12));
    Label1->setFont(ScreenFont("ＭＳ Ｐゴシック", 15));
    // The palette is copied, changed and set back, so only the title's text colour is forced to
    // black.
    QPalette title = Label1->palette();
    title.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(title);
}

// Memo2 comes before Edit12.
void TForm1::setTabStops()
{
    QWidget* const order[] = {Button1, BitBtn1, Memo1, RadioGroup1, Edit1,  Edit2,  Edit3, Edit4, Edit5,
                              Edit6,   Edit7,   Edit8, Edit9,       Edit10, Edit11, Memo2, Edit12};
    // Links each widget to the next, so 17 widgets take 16 calls.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectCommands()
{
    Button1->OnClick = [this] { Button1Click(); };
    // Both memos report their appended lines through the same sink from the setup.
    Memo1->OnLineAppended = setup_.MemoEcho;
    Memo2->OnLineAppended = setup_.MemoEcho;
}

void TForm1::loadInputs()
{
    // Load messages go to the status memo as they arrive.
    const LineSink toStatusMemo = [this](const std::string& line) { Memo2->Append(line); };
    // An empty ParameterFile means ts.dat in the folder; otherwise the named file is read.
    parametersLoaded_ = setup_.ParameterFile.empty() ? LoadParameters(parameters_, toStatusMemo, setup_.Folder)
                                                     : LoadParameterFile(parameters_, toStatusMemo, setup_.ParameterFile);
    // On a failed load the edits keep whatever they already hold.
    if (parametersLoaded_) ShowParameters();
}

void TForm1::OpenCase(const std::filesystem::path& folder, const std::filesystem::path& parameterFile)
{
    setup_.Folder = folder;
    setup_.ParameterFile = parameterFile;
    // parametersLoaded_ is overwritten, so after a failed load it reads false even if an earlier
    // case had loaded.
    loadInputs();
}

void TForm1::ShowParameters()
{
    const TShownInputs shown = InputsShowing(parameters_);
    RadioGroup1->SetItemIndex(shown.InletItem);
    // Only the edits that InputsShowing lists get new text; the rest are left unchanged.
    for (const auto& [edit, text] : shown.EditTexts) EditNumbered(edit)->SetText(text);
    if (!shown.Refusal.empty()) Memo2->Append(shown.Refusal);
}

void TForm1::Button1Click()
{
    // typed is a local that runSurroundings captures by reference, so it has to outlive
    // RunCommand; it does, because the call completes within this method.
    TFormInputs typed = TypedInputs();
    // Each click replaces the previous report.
    lastRun_ = RunCommand(parameters_, results_, typed, runSurroundings(typed));
}

TFormInputs TForm1::TypedInputs() const
{
    TFormInputs inputs;
    inputs.InletItem = RadioGroup1->ItemIndex();
    // Edit numbers run from 1 to kInputEditCount, the same numbering EditNumbered uses.
    for (int edit = 1; edit <= kInputEditCount; ++edit) inputs.Edit(edit) = EditNumbered(edit)->Text();
    return inputs;
}

void TForm1::ShowTypedInputs(const TFormInputs& inputs)
{
    RadioGroup1->SetItemIndex(inputs.InletItem);
    for (int edit = 1; edit <= kInputEditCount; ++edit)
        if (EditNumbered(edit)->Text() != inputs.Edit(edit)) EditNumbered(edit)->SetText(inputs.Edit(edit));
}

// The memos, the drawing surface and the error report are the window's; every drawing is shown
// at once, so the chart grows on the screen while the model steps.
TRunSurroundings TForm1::runSurroundings(TFormInputs& typed)
{
    TRunSurroundings around;
    around.Folder = setup_.Folder;
    around.ClearFiguresMemo = [this] { Memo1->Clear(); };
    around.FiguresMemo = [this](const std::string& line) { Memo1->Append(line); };
    around.StatusMemo = [this](const std::string& line) { Memo2->Append(line); };
    around.Surface = &Canvas();
    // repaint draws at once rather than scheduling a paint, which is what lets the chart grow
    // during the run.
    around.ShowDrawing = [this] { repaint(); };
    // Valid only while RunCommand runs, because it refers to the caller's typed. It clears each
    // edit whose typed text the run has emptied but which still shows text; for example, if
    // typed.Edit(10) is now empty and Edit10 still shows a value, Edit10 is cleared.
    around.OnInletEditsEmptied = [this, &typed] {
        for (int edit = 1; edit <= kInputEditCount; ++edit)
            if (typed.Edit(edit).empty() && !EditNumbered(edit)->Text().empty()) EditNumbered(edit)->Clear();
    };
    around.ReportError = [this](const std::string& text) { ReportText(text); };
    around.RunModel = setup_.RunModel;
    return around;
}
