/*
 * Holds the general texts of the application: its title, idle status, file dialog titles and the
 * failures of opening and saving. Entries are told apart by number, so the caption and the title
 * stay distinct although they read the same.
 */
#pragma once

#include "res/StringId.h"

/// Texts that the whole module shares.
namespace kvx::Str {

inline constexpr StringId TempFilePrefix{12546, "KVX"};
inline constexpr StringId MessageCaption{14227, "Kelvox ZUL 7.0"};
inline constexpr StringId AppTitle{57344, "Kelvox ZUL 7.0"};
inline constexpr StringId Ready{57345, "Ready"};

inline constexpr StringId OpenFileTitle{61440, "Open"};
inline constexpr StringId SaveAsTitle{61441, "Save As"};
// A display name alone, without the "|" and pattern that a filter list needs.
inline constexpr StringId AllFiles{61442, "All Files (*.*)"};
inline constexpr StringId Untitled{61443, "Untitled"};
inline constexpr StringId SaveCopyAsTitle{61444, "Save Copy As"};
inline constexpr StringId FailedToOpenDocument{61697, "The document could not be opened."};
inline constexpr StringId FailedToSaveDocument{61698, "The document could not be saved."};
// Filled by position: Format with "Fax1" gives "Save changes to Fax1?".
inline constexpr StringId AskToSave{61699, "Save changes to %1?"};
inline constexpr StringId FailedToCreateDocument{61700, "An empty document could not be created."};
inline constexpr StringId CommandFailure{61705, "The command could not be carried out."};

} // namespace kvx::Str
