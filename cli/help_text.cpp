/*
 * Builds the --help text. A fixed description of every mode, flag and exit status comes first,
 * then a table of ts.dat's numbers generated from kInputFields, then a fixed glossary. The table
 * uses the same field records, meanings and ranges as the input code, so the help follows any
 * change to them. Padded keeps the table's columns aligned even though the units hold multibyte
 * characters.
 */
#include "cli/help_text.h"

#include <string>

#include "cli/command_line.h"
#include "wording/input_help.h"
#include "model/records/input_fields.h"

namespace {

// Pads the text to a width counted in characters, assuming UTF-8. The unit °C is three bytes but
// counts as two, so padding it to 6 adds four spaces; text already as wide as the width or wider
// is returned unchanged, never cut.
std::string Padded(std::string text, std::size_t width)
{
    // Widths count characters, not bytes: the units hold ° and ³.
    std::size_t shown = 0;
    // The test gives 1 for ASCII bytes and lead bytes and 0 for continuation bytes (10xxxxxx), so
    // each character counts once.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

// ts.dat's twelve numbers in their order, with the form's label, the unit and the meaning, from
// the input table.
std::string TsDatHelp()
{
    std::string text = "\nts.dat holds twelve numbers separated by blanks, in this order (four lines: 3, 4, 4, 1):\n";
    // Fields are numbered from 1 in the order kInputFields lists them.
    int number = 0;
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        // The column widths are 5, 15 and 6: the number "  1" becomes "  1  ", and the meaning
        // starts at column 26. The slot's label follows a slash only when it differs from the
        // pipe's, so a field labelled alike for both inlets shows one label.
        text += Padded("  " + std::to_string(++number), 5) + Padded(std::string(info.RecordName), 15) +
                Padded(std::string(info.Unit), 6) + InputMeaning(field).toStdString() + "\n" + std::string(20, ' ') +
                "form: " + std::string(info.Pipe.Label) +
                (info.Slot.Label != info.Pipe.Label ? " / " + std::string(info.Slot.Label) : std::string()) + "; " +
                InputRange(field).toStdString() + "\n";
    }
    return text;
}

// This text is fixed: unlike the ts.dat table it is not drawn from any record, so it has to be
// kept in step with the figures and verdicts by hand.
std::string GlossaryHelp()
{
    return "\nFigures and curves:\n"
           "  θ      dimensionless temperature: 0 the initial, 1 the inlet temperature.\n"
           "  t*     dimensionless time: inflow volume over tank volume; 1 is one full charge.\n"
           "  Ar_in  the inlet's Archimedes number: buoyancy against the inflow's momentum.\n"
           "  K      dimensionless diffusivity: diffusivity against the flow through the tank.\n"
           "  Qs     heat brought in until the outlet first passes the supply limit (fraction of a full\n"
           "         charge); the limit curve is labelled with it.\n"
           "  Eta1   heat stored (mean θ) when the outlet first passes the supply limit.\n"
           "  Eta2   heat stored (mean θ) at the end of the run, t* = 1.\n"
           "  Curves θ against height at t* = 0.2, 0.4, 0.6, 0.8, 1.0, and the limit curve: the profile\n"
           "         when the outlet first passes the supply limit temperature.\n"
           "Verdicts (--check, the window's status bar): fine; caution (ripples or oscillations, with\n"
           "the divisions that avoid them); will fail (an error or a swamped profile: change what the\n"
           "remedy names).\n";
}

}  // namespace

// The literal lines are joined into one string at compile time, and the generated table and
// glossary are appended at run time. The exit statuses here are written as plain numbers, not
// taken from exit_status, so a change there needs the same change here.
std::string HelpText()
{
    return UsageLine() + "\n"
           "\n"
           "Temperature distribution in, and efficiency of, a thermally stratified heat-storage tank.\n"
           "\n"
           "Without arguments the window opens, filled from ts.dat in the current folder; each click\n"
           "on 実行 runs the model and writes ts.out, ondo.out and ts.dat there. FOLDER opens the\n"
           "case in that folder instead; FILE a parameter file of any name, whose folder the runs\n"
           "write to (a file not named ts.dat is only read: runs store ts.dat beside it).\n"
           "\n"
           "  --batch         no window and no display needed: do what starting the program here,\n"
           "                  clicking 実行 once and closing would do. Every memo line goes to\n"
           "                  standard output as it appears, an error report to standard error.\n"
           "  --chart FILE    with --batch: save the window's drawing area, chart included, as PNG.\n"
           "  --csv FILE      with --batch: save the completed run's profiles in m and °C as CSV in\n"
           "                  FILE, its inputs and figures in FILE_figures.csv beside it.\n"
           "  --report FILE   with --batch: save the completed run's one-page report as PDF (A4).\n"
           "  FOLDER          with --batch or --check: the case folder to work in instead of here.\n"
           "  --desktop       work in the folder Thermocline in the user's documents instead of the\n"
           "                  current folder; the first start creates it with an example ts.dat.\n"
           "                  The applications menu starts the program so.\n"
           "  --check         no window and no run: read ts.dat as the window would show and read\n"
           "                  it, judge whether the scheme will hold (Courant, diffusion and cell\n"
           "                  Péclet numbers, growth of the fastest wave) and print the numbers, the\n"
           "                  verdict and a remedy as key: value lines.\n"
           "  sweep ...       a design study: the model for every combination of up to three varied\n"
           "                  inputs, on every core, as a CSV table and a plot; `thermocline sweep\n"
           "                  --help` tells its flags.\n"
           "  fit MEASURED.csv\n"
           "                  the diffusivity that makes the model match a measured charging test of\n"
           "                  the tank of ts.dat, with its 95 % interval; `thermocline fit --help`\n"
           "                  tells its flags.\n"
           "  cycle SCHEDULE.csv\n"
           "                  the tank of ts.dat through a day of charge, standing and discharge phases\n"
           "                  with heat losses, repeated for days or until it settles; per phase and per\n"
           "                  day the heat in, out, usable and lost and the heat balance; `thermocline\n"
           "                  cycle --help` tells its flags.\n"
           "  compare MEASURED.csv\n"
           "                  the model of ts.dat beside a measured charging test: per sensor the RMSE,\n"
           "                  the bias and the midpoint's arrival, measured and modelled;\n"
           "                  `thermocline compare --help` tells its flags.\n"
           "  --help          this text.\n"
           "  --version       the program's version.\n"
           "\n"
           "Exit status in batch mode: 0 run completed, 1 error reported, 2 run refused (tank\n"
           "divisions above 1000 or below 0), 3 a file could not be written. SIGINT or SIGTERM\n"
           "while the model steps cancel the run after its current step: no file is written, exit\n"
           "status 130 or 143.\n"
           "Exit status of --check: 0 fine, 4 caution, 5 will fail, 1 ts.dat cannot be read (missing,\n"
           "or its reading stopped before the twelfth number: the line and text are named).\n"
           "Exit status of fit: 0 fitted, 1 the case cannot be fitted, 3 a file could not be\n"
           "written, 64 bad flags, 65 a measurement file that cannot be used, 130 or 143 cancelled by\n"
           "SIGINT or SIGTERM.\n"
           "Exit status of cycle: 0 done, 1 the case cannot carry a cycle or the run faulted, 3 a file\n"
           "could not be written, 64 bad flags, 65 a schedule or start profile that cannot be used, 130\n"
           "or 143 cancelled by SIGINT or SIGTERM.\n"
           "Exit status of compare: as fit's; 1 the case cannot be run.\n"
           "Window mode: 0; 69 when there is no display. Unknown arguments: 64, with a line naming them.\n" +
           TsDatHelp() + GlossaryHelp();
}
