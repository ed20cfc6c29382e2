/* Spelling for a host's own text widgets, with the module's Spelling dialog and its dictionaries. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Checks the spelling of the text of `control`, a QLineEdit, QPlainTextEdit or QTextEdit of the host's, with the
 *  Spelling dialog, and returns when the user is done; replacements go straight into the widget and cannot be undone.
 *  Any other live widget has no text to check. Ignore All and Change All hold for this call only; words added go to
 *  the user's word list, which lasts. A null `control`, or one that names no live widget, shows nothing. Returns 0. */
KVX_API LONG SpellCheckRtfCtl(HWND control);

KVX_END_C
