#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace kvx {

class CHostPrintJob;

// The host's print services: one queue of jobs for the whole module, run one at a time on one print tool, each
// ended by the host's done call. All of it is for the user-interface thread.

/// Chooses the printer of the jobs of this batch; a name not given stays. False when the print tool cannot be made.
bool SetHostPrinter(const std::optional<QString>& device, const std::optional<QString>& driver,
                    const std::optional<QString>& port, bool portrait);

/// Appends the job, and starts it when no job is running. True when it waits behind another or has started; false
/// when it could not start, and is gone.
bool QueueHostPrintJob(std::unique_ptr<CHostPrintJob> job);

/// Ends the running job, stopping it first when it still prints, and starts the next one; with none left, the print
/// tool and the printer chosen for the batch go.
void FinishHostPrintJob();

/// Stops a job that still prints and frees the queue, the tool and the handler, so that nothing more is posted.
void ShutDownHostPrinting();

} // namespace kvx
