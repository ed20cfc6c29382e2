#pragma once

namespace kvx {

/// The application's user-abort flag: the user has cancelled the print run in progress. The printing dialog's Cancel
/// and the print tool's Cancel set it, every start of a document clears it, and the page loops read it, on whatever
/// thread they run.
void SetUserAbort();
void ClearUserAbort();
[[nodiscard]] bool IsUserAbort();

} // namespace kvx
