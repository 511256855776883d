/*
 * Builds the help manual as one HTML string from translated text and the input-field table, and
 * wraps it in a dialog. ManualHtml adds its sections in a fixed order: introduction, the inputs
 * table made from kInputFields, the ts.dat line layout, the glossary of figures and curves, and
 * the run verdicts. NewManualDialog puts that HTML into a text browser, and FiguresMemoToolTip
 * gives a one-line summary of the same figures. Every string is looked up in the "Manual"
 * translation context, so a catalogue has to use that context for any of it to be translated.
 */
#include "app/manual.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "wording/input_help.h"
#include "model/records/input_fields.h"

namespace {

// The lookup happens when this is called, so the glossary's entries, which QT_TRANSLATE_NOOP only
// marks, are translated here; a term with no translation comes back as its source text.
QString Tr(const char* text) { return QCoreApplication::translate("Manual", text); }

// A string_view need not end in a null, so its size is passed explicitly.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Escaping makes a label or meaning containing <, > or & show as typed instead of being read as
// markup.
QString Cell(const QString& text) { return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped()); }

// Every input with the label the form shows it by, its name in ts.dat and --vary, unit, meaning
// and range.
QString InputsTable()
{
    // Five header cells, matching the five Cell calls each row makes below.
    QString rows = QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
                       .arg(QCoreApplication::translate("Manual", "Label in the form"), QCoreApplication::translate("Manual", "Name"), QCoreApplication::translate("Manual", "Unit"), QCoreApplication::translate("Manual", "Meaning"), QCoreApplication::translate("Manual", "Usable values"));
    // One row per entry of kInputFields, in that list's order.
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        QString label = FromView(info.Pipe.Label);
        // When the two labels differ, both are shown joined by a slash, e.g. labels "A" and "B"
        // give "A / B"; equal labels are shown once.
        if (info.Slot.Label != info.Pipe.Label) label += QStringLiteral(" / ") + FromView(info.Slot.Label);
        rows += QStringLiteral("<tr>") + Cell(label) + Cell(FromView(info.RecordName)) + Cell(FromView(info.Unit)) +
                Cell(InputMeaning(field)) + Cell(InputRange(field)) + QStringLiteral("</tr>");
    }
    // The rows go into the table once the loop ends; with no fields the table holds only its
    // header.
    return QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">%1</table>").arg(rows);
}

QString Glossary()
{
    // Each entry pairs a term with its explanation; both are passed through Tr, so plain symbols
    // such as "Ar_in" simply come back unchanged.
    static const char* const kTerms[][2] = {
        {"Ar_in", QT_TRANSLATE_NOOP("Manual", "Archimedes number of the inlet: buoyancy against the inflow's momentum. Small: the inlet jet mixes the water near it; large: the water enters gently in layers.")},
        {"K", QT_TRANSLATE_NOOP("Manual", "Dimensionless diffusivity: the diffusivity against the flow through the tank. The larger it is, the more the thermocline spreads.")},
        {"θ", QT_TRANSLATE_NOOP("Manual", "Dimensionless temperature: 0 at the initial temperature, 1 at the inlet temperature.")},
        {"t*", QT_TRANSLATE_NOOP("Manual", "Dimensionless time: the volume that has flowed in over the tank's volume; t* = 1 is one full charge.")},
        {"Qs", QT_TRANSLATE_NOOP("Manual", "Heat brought in (stored plus discharged) until the outlet first passes the supply limit, as a fraction of a full charge; the limit curve is labelled with it as its t*.")},
        {"Eta1", QT_TRANSLATE_NOOP("Manual", "Heat stored in the tank (mean θ) at the moment the outlet first passes the supply limit, as a fraction of a full charge.")},
        {"Eta2", QT_TRANSLATE_NOOP("Manual", "Heat stored in the tank (mean θ) at the end of the run (t* = 1), as a fraction of a full charge.")},
        {QT_TRANSLATE_NOOP("Manual", "Curves"), QT_TRANSLATE_NOOP("Manual", "The chart draws θ against height at t* = 0.2, 0.4, 0.6, 0.8 and 1.0.")},
        {QT_TRANSLATE_NOOP("Manual", "Limit curve"), QT_TRANSLATE_NOOP("Manual", "The profile at the moment the outlet first passes the supply limit temperature; Qs and Eta1 belong to that moment.")},
    };
    QString rows;
    // Escaping happens after translation, so a translation's own characters cannot break the
    // table.
    for (const auto& term : kTerms)
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(Tr(term[0]).toHtmlEscaped(), Tr(term[1]).toHtmlEscaped());
    return QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(rows);
}

// ts.dat holds the twelve numbers in the form's order, four lines.
QString TsDatLines()
{
    // Joins the record names of one group with single spaces, giving one line of the file.
    const auto names = [](std::initializer_list<TInputField> fields) {
        QStringList list;
        for (TInputField field : fields) list << FromView(InputFieldInfo(field).RecordName);
        return list.join(QLatin1Char(' '));
    };
    using F = TInputField;
    // The four groups hold 3, 4, 4 and 1 names, the twelve numbers; <pre> keeps the line breaks
    // between them.
    return QStringLiteral("<pre>%1\n%2\n%3\n%4</pre>")
        .arg(names({F::InletType, F::TankDivisions, F::TimeDivisions}),
             names({F::InitialTemp, F::InletTemp, F::LimitTemp, F::FlowRate}),
             names({F::TankVolume, F::WaterDepth, F::InletSize, F::WeirWidth}), names({F::Diffusivity}));
}

}  // namespace

QString ManualHtml()
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(QCoreApplication::translate("Manual", "Thermocline: how to use it"),
                            QCoreApplication::translate("Manual", "Type the tank's inputs into the edits on the right, choose the inlet and press 実行. "
                               "The chart shows the temperature profile as the tank is charged; the memo above shows the figures."));
    html += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("Manual", "Inputs")) + InputsTable();
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(QCoreApplication::translate("Manual", "The file ts.dat"),
                     QCoreApplication::translate("Manual", "The working folder's ts.dat holds the same twelve numbers, separated by spaces, in this order "
                        "(the window reads it at start-up and each run writes it back):"));
    html += TsDatLines();
    html += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("Manual", "Figures and curves")) + Glossary();
    // Five placeholders filled by one arg call: the heading, the three verdict items and the
    // closing note.
    html += QStringLiteral("<h3>%1</h3><ul><li>%2</li><li>%3</li><li>%4</li></ul><p>%5</p>")
                .arg(QCoreApplication::translate("Manual", "Can this run be trusted?"),
                     QCoreApplication::translate("Manual", "Fine (green): the scheme is stable and the grid resolves the fronts."),
                     QCoreApplication::translate("Manual", "Caution (amber): ripples or oscillations may show; the remedy in the tooltip names the divisions that avoid them."),
                     QCoreApplication::translate("Manual", "Will fail (red): the run will end in an error or its profile will be swamped; change the input or the divisions the remedy names."),
                     QCoreApplication::translate("Manual", "The status bar's verdict is worked out as you type; after a run it judges the profiles the run stored. It only tells: any input still runs."));
    return html;
}

// No delete-on-close attribute is set, so closing only hides the dialog; it stays a child of
// parent, and the caller decides when it goes.
QDialog* NewManualDialog(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QCoreApplication::translate("Manual", "Manual"));
    auto* browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("Manual"));
    // The HTML is built once, at creation, so a language change afterwards is not reflected in an
    // existing dialog.
    browser->setHtml(ManualHtml());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so pressing it emits rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog->resize(760, 620);
    return dialog;
}

QString FiguresMemoToolTip()
{
    return QCoreApplication::translate("Manual", "Figures of the run: Ar_in (inlet's Archimedes number), K (dimensionless diffusivity), "
              "Qs (heat brought in until the supply limit), Eta1 and Eta2 (heat stored at the limit and at t* = 1); see Help → Manual.");
}
