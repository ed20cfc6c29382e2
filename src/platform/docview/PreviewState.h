#pragma once

#include "platform/docview/View.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <vector>

namespace kvx {

/// What a frame needs to go into a preview that takes its place and to come back from it: the view that was active
/// before, the bars and keys that the frame put away, and what closing the frame does meanwhile.
struct CPrintPreviewState {
    /// Made active again when the preview ends.
    QPointer<CView> oldActiveView;
    /// Runs when the frame is asked to close during the preview; false keeps the frame open.
    std::function<bool()> closeProc;

    // Kept by the frame while the preview lasts, so that leaving shows exactly what was shown.
    bool menuBarShown = false;
    std::vector<QPointer<QWidget>> hiddenBars;
    /// The frame's keys, which give commands to what the preview has put away.
    std::vector<QPointer<QShortcut>> disabledKeys;
};

} // namespace kvx
