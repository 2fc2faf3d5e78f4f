#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::app {

class EventLog;

// The option boxes that APPLY reads.
struct ApplyChoices {
    bool extensionUpdates = true;  // ChkCustom(0): template JSON, else JSON2
    bool removeAuxiliary = false;  // ChkCustom(1): delete the auxiliary programs
    bool allowMultiple = true;     // ChkCustom(3): read by AllowMultiFirefox
    bool writePolicies = false;    // ChkCustom(4): write policies.json, else remove it
};

// Firefox's auxiliary programs, in the order they are deleted.
const QStringList& auxiliaryPrograms();

// The file work of APPLY on a Firefox folder that has passed the folder check,
// the folder taken exactly as it is written: the policies file written or
// removed, the auxiliary programs deleted, the portable launcher settings
// completed. Every failed write, delete or folder
// creation writes one log line naming the path and the system's reason and
// ends the work there; the result is then false. A distribution folder is
// removed only when nothing else is left in it.
bool applyStandardEdition(const QString& folder, const ApplyChoices& choices, EventLog& log);
bool applyPortableEdition(const QString& folder, const ApplyChoices& choices, EventLog& log);

} // namespace vantrel::app
