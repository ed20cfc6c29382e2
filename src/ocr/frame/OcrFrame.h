#pragma once

#include "doc/PageFrame.h"
#include "res/StringId.h"
#include "view/frames/ViewFrame.h"

namespace kvx {

class CMySplitterWnd;
class COcrEditView;

/// How the viewer frame shares its client between the page view and the text view.
enum class FrameMode {
    None = 0,     ///< As the client was made.
    Page = 1,     ///< The page view alone, with a line below it that cannot be dragged.
    TextOnly = 2, ///< The text view alone: a text page of the document.
    Text = 3,     ///< Recognised text under a third of the page.
    Region = 4,   ///< The page, with recognition regions drawn on it.
};

/// The viewer's frame: the fax viewer's frame whose client is a splitter of two rows, the page view above and the
/// text view below, both views of the frame. A text page of the document shows in the text view, alone.
class COcrFrame : public CViewFrame, public ITextPaneFrame {
    Q_OBJECT

public:
    COcrFrame();
    ~COcrFrame() override;

    [[nodiscard]] FrameMode GetMode() const { return m_mode; }
    /// Sets the mode word and shares the rows as it says. The viewer's menus and bars are left to the callers.
    void SetMode(FrameMode mode);

    [[nodiscard]] CMySplitterWnd* GetSplitter() const { return m_splitter; }
    /// The pane in row 1: the text view.
    [[nodiscard]] COcrEditView* GetTextView() const;
    [[nodiscard]] ITextPane* GetTextPane() override;
    /// The pane in row 0: the page view.
    [[nodiscard]] CView* GetImagePane() const;

    /// The text alone: the command and utility bars hidden by the mode, both scroll bars hidden, the text view active.
    void ShowTextPane() override;
    /// The page alone: the scroll bars and the bars that the mode hid come back, the user's own choice of bars
    /// stands, and the page view is active.
    void ShowImagePane() override;
    /// The page tab bar and the zoom strip's bar.
    void ShowScrollBars(bool show);
    /// Marks the command and utility bars as hidden by the mode, or lifts that mark.
    void ShowViewerToolbars(bool show);

    /// The window title: the frame's own, " - " and in page form the document's title, in text form the text view's
    /// file name, which for a text without one is the document's title too.
    void SetOcrTitle(bool pageForm);
    /// Puts the text into the first pane of the status bar at once.
    void SetStatusText(const QString& text);
    void SetStatusText(StringId text);

protected:
    /// The splitter takes the first view in row 0 and a text view in row 1; mode Page.
    [[nodiscard]] bool OnCreateClient(std::unique_ptr<CView> view, CDocument& document) override;

private:
    void LayOutRows();

    CMySplitterWnd* m_splitter = nullptr;
    FrameMode m_mode = FrameMode::None;
};

} // namespace kvx
