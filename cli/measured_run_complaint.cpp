/*
 * Turns the exception of a failed fit or compare into one stderr line and an exit status.
 */
#include "cli/measured_run_complaint.h"

#include "cli/complaint.h"
#include "cli/exit_status.h"
#include "cli/measured_run_flags.h"
#include "cycle/cycle_case.h"
#include "cycle/cycle_settings.h"
#include "cycle/start_profile.h"
#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "platform/errors.h"
#include "wording/cycle_fault_wording.h"
#include "wording/fit_fault_wording.h"

int ComplainOfMeasuredRun(const char* command, const std::string& measuredFile, const TStopRequest& stop)
{
    try {
        // A bare throw re-raises the exception the caller's handler holds, so the catch clauses
        // below sort it; an exception of any type not listed leaves this function still
        // propagating.
        throw;
    } catch (const EMeasurementFile& error) {
        return Complain(command, exit_status::kDataError, measuredFile + ": " + MeasurementFileWords(error).toStdString());
    } catch (const EStartProfile& error) {
        return Complain(command, exit_status::kDataError, measuredFile + ": " + StartProfileWords(error).toStdString());
    } catch (const EFitCase& error) {
        return Complain(command, exit_status::kCaseUnfit, UnfitWords(error.Unfit).toStdString());
    } catch (const ECycleCase& error) {
        return Complain(command, exit_status::kCaseUnfit, CycleCaseWords(error).toStdString());
    } catch (const ECycleSetting& error) {
        return Complain(command, exit_status::kDataError, CycleSettingWords(error).toStdString());
    } catch (const EMeasuredSupply& error) {
        // EMeasuredSupply carries its own status, 64 or 65, set where it is thrown.
        return Complain(command, error.Status, error.What);
    } catch (const EFitCancelled&) {
        // The status is 128 plus the signal the stop request noted: 130 for SIGINT (2) and 143 for
        // SIGTERM (15).
        return Complain(command, exit_status::StoppedBy(stop.Signal()), "cancelled; nothing written");
    } catch (const EMathError& error) {
        // A numeric fault in the model counts as a case that cannot be fitted (status 1), and the
        // line names the step where it happened.
        return Complain(command, exit_status::kCaseUnfit,
                        "the model faults at step " + std::to_string(error.Step()) + " (" + error.Message() +
                            "); `thermocline --check` names a grid that runs");
    }
}
