#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPrintDialog;

// What tests that print through the print dialog and hear of the job's course share.
namespace kvx::test {

/// A WM_PRINTNOTIFY as a window heard it: the code and the page's number or 0.
using Notification = std::pair<std::uint32_t, std::uint32_t>;

/// The notifications of a job that printed pages `first` to `last`, then ended with `end`.
[[nodiscard]] std::vector<Notification> PagesThen(int first, int last, std::uint32_t end);

/// Answers Qt's print dialog: the page range when `from` is above 0, then Print.
void PrintFrom(QPrintDialog& dialog, int from = 0, int to = 0);

/// Picks `entry` in the list of printers of Qt's print dialog, as a user does.
void SelectPrinter(QPrintDialog& dialog, const QString& entry);

/// Picks "Print to File (PDF)" in Qt's print dialog and gives it `path` for the file, as a user does.
void SelectPrintToFile(QPrintDialog& dialog, const QString& path);

/// Long enough for any job on a loaded machine; only a fault makes a test wait this long.
inline constexpr int PatienceMilliseconds = 120'000;

} // namespace kvx::test
