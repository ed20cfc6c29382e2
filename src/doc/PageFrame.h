#pragma once

#include "platform/window/CmdTarget.h"
#include "platform/window/Message.h"

#include <QString>

#include <memory>
#include <optional>

// What the documents need of their frames, and of the dialogs that only a frame can reach. A frame derives from these
// beside its CFrameWnd, where a document finds them by a cast. A command whose interface is missing is disabled.
namespace kvx {

/// To a frame's status bar: which page of how many is selected, such as "2 / 5".
inline constexpr Message<QString> WM_SHOWSELECTIONTOSTATBAR{WM_USER + 13242};

/// The notifications by which a frame learns that the page has a selection, or has none any more.
namespace SelectionNotice {
inline constexpr CommandId ObjectSelected{1030};
inline constexpr CommandId NothingSelected{1031};
inline constexpr NotifyCode Code{50};
} // namespace SelectionNotice

/// The frame of any editor.
class IPageFrame {
public:
    /// Selects the tab of that page, counted from 0, without changing the document's page.
    virtual void UpdateCurPageNumber(int index) = 0;
    /// Runs the Go To Page dialog, which shows `information`. Pages are counted from 1; nothing means cancelled.
    [[nodiscard]] virtual std::optional<int> RunGoToPageDialog(int currentPage, const QString& information) = 0;
    /// Runs the preferences sheet of the cover and filler editors for the active view.
    virtual void ShowCoverPreferences() = 0;

protected:
    ~IPageFrame() = default;
};

/// The frame of a fax document.
class IFaxFrame {
public:
    /// Hides the annotation layer, if it is shown, for a file that cannot hold one.
    virtual void OnFrameAnnotHide() = 0;
    /// Hides the annotation layer for a page that the converter made.
    virtual void PreviewHideAnnot() = 0;

protected:
    ~IFaxFrame() = default;
};

/// The frame of the cover page designer.
class ICoverFrame {
public:
    /// Asks for the length of a new cover page, in lines; nothing means cancelled.
    [[nodiscard]] virtual std::optional<int> RunNewCoverDialog() = 0;

protected:
    ~ICoverFrame() = default;
};

/// The view in which a frame shows a text file.
class ITextPane {
public:
    /// Makes the pane's editor if it has none yet. Returns whether it has one.
    [[nodiscard]] virtual bool EnsureEditControl() = 0;
    /// Replaces the whole text and repaints.
    virtual void SetText(const QString& text) = 0;

protected:
    ~ITextPane() = default;
};

/// A frame that can show a text pane in the place of the page view.
class ITextPaneFrame {
public:
    [[nodiscard]] virtual ITextPane* GetTextPane() = 0;
    /// Hides the image's toolbars and scroll bars and makes the text pane the active view.
    virtual void ShowTextPane() = 0;
    /// Undoes that.
    virtual void ShowImagePane() = 0;
    /// Called before a text page or another document takes the frame: a frame that shows recognised text or regions
    /// leaves that first, and may ask about changed text. False: the user chose to stay, and the move is abandoned.
    [[nodiscard]] virtual bool LeaveOcrMode() { return true; }

protected:
    ~ITextPaneFrame() = default;
};

/// A recognition run that a frame can take over. Only the OCR job implements it; it is handed over as an owning
/// pointer.
class IOcrJob {
public:
    virtual ~IOcrJob() = default;
};

/// A frame that shows recognised text beside the page.
class IOcrFrame {
public:
    /// Takes over a stored result: with `parse` a result file whose text is written beside it, else a text file.
    /// Returns 1 when the frame shows it, 0 when it failed.
    [[nodiscard]] virtual int LoadOcredFile(const QString& path, bool parse) = 0;
    /// Takes over stored files: `textFile` with, when `parse` is set, the geometry of `resultFile`; with
    /// `richTextTest` the text file is taken as it is. Returns 1 when the frame shows it, 0 when it failed.
    [[nodiscard]] virtual int LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest,
                                            bool parse) = 0;
    /// Takes a finished run over and shows its text. Returns 1 and leaves `job` empty when it did; otherwise 0, and
    /// the job stays with the caller.
    [[nodiscard]] virtual int LoadOcrView(std::unique_ptr<IOcrJob>& job) = 0;

protected:
    ~IOcrFrame() = default;
};

} // namespace kvx
