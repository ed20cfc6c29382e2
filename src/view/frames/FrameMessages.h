#pragma once

#include "doc/PageFrame.h"
#include "platform/Geometry.h"
#include "platform/window/CmdTarget.h"
#include "support/Units.h"

#include <QString>

#include <optional>

namespace kvx {

struct TextFormat;

// To the frame.

/// What the page tab bar reports: a tab was pressed and released.
inline constexpr int TSBN_TABCLICKED = 20;
/// The notification code, and the index of the tab from 0.
inline constexpr Message<int, int> WM_TABSCROLLBARMSG{WM_USER + 5};

/// Opens the sheet of the view's options. It has one page, the grid's.
inline constexpr Message<> WM_VIEWOPTIONSHEET{WM_USER + 13247};
/// Whether the zoom strip and the vertical scroll bar are shown.
inline constexpr Message<bool> WM_HVSCROLLBARSTATUS{WM_USER + 13250};
/// The format that the first selected object is to take, if it is a text box.
inline constexpr Message<const TextFormat*> WM_RTFCHANGEFONT{WM_USER + 13251};

// To the status bar, or to the frame, which passes them on.

/// The rectangle for the position and size panes, in page units and not normalised; none clears them.
inline constexpr Message<std::optional<CRect>> WM_DRAWSELECTIONRECT{WM_USER + 13227};
/// The width of the progress bar in pixels, which is also the end of its range.
inline constexpr Message<int> WM_SHOWPROGRESSBAR{WM_USER + 13236};
inline constexpr Message<int> WM_SETSTEPPROGRESSBAR{WM_USER + 13237};
inline constexpr Message<> WM_STEPITPROGRESSBAR{WM_USER + 13238};
inline constexpr Message<> WM_DESTROYPROGRESSBAR{WM_USER + 13239};
inline constexpr Message<int> WM_SETPOSPROGRESSBAR{WM_USER + 13240};
/// The caption of the operation whose progress is shown.
inline constexpr Message<QString> WM_SETFIRSTPANETEXT{WM_USER + 13243};
/// What is being done to the selection. A null string stands for "Selecting".
inline constexpr Message<QString> WM_SETSELECTINGOBJTEXT{WM_USER + 13244};
inline constexpr Message<Units> WM_SETSTATUSUNITS{WM_USER + 13245};
/// The name of the current drawing tool.
inline constexpr Message<QString> WM_SETSTATUSTOOL{WM_USER + 13246};

/// The ids of the frame's notifications: `SendNotification(view, Notify::RtfChange, NotifyText)`. Those of the
/// selection are in PageFrame.h.
namespace Notify {
/// With NotifyText: the font controls are to show the font of the selection.
inline constexpr CommandId RtfChange{1024};
/// With NotifyText: the font controls are to show the font of new objects.
inline constexpr CommandId RtfGlobalChange{1025};
} // namespace Notify

inline constexpr NotifyCode NotifyText{11};

/// What the font toolbar's combos report under Cmd::FontFace and Cmd::FontSize.
inline constexpr NotifyCode CBN_KILLFOCUS{4};
inline constexpr NotifyCode CBN_SELENDOK{9};

} // namespace kvx
