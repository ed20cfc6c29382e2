#pragma once

#include "doc/PageFrame.h"
#include "ocr/frame/TextNotify.h"
#include "res/StringId.h"
#include "view/frames/ViewFrame.h"

#include <QPoint>

#include <memory>

namespace kvx {

class CMySplitterWnd;
class COcrEditView;
class CToolBarArray;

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

    // The recognition bars, in OcrFrameBars.cpp.

    /// Makes the bars of region and text mode when they do not exist: the layout saved under "OCRToolbars", else the
    /// default four. Returns whether a saved layout was restored, true too when the bars existed.
    bool CreateOcrToolbars();
    /// Saves the bars' layout and destroys them.
    void DestroyOcrToolbars();
    [[nodiscard]] CToolBarArray* GetOcrToolBarArray() const { return m_ocrBars.get(); }
    /// The bars of the mode: in region mode the exit and manual-select bars, in text mode the exit, edit and font
    /// bars, made when missing; the others are hidden by the mode. In page mode the bars are saved and destroyed.
    void ShowOcrToolbars(FrameMode mode);
    /// Setup > Toolbars in region and text mode: the setup of the recognition bars; Cancel rebuilds them as they
    /// were when it opened.
    void OnOcrToolbars();

    // The link of the text and the page, in OcrFrameLink.cpp. Lines and columns from 0, points in the page view's
    // client coordinates.

    /// Shows the page from which the line was recognised, scrolled to the line's place unless the whole page shows.
    void ScrollImageToText(int line, int column);
    /// Puts the text view's caret on the text recognised at a point of the current page.
    void SelectTextAtPoint(QPoint point);
    /// Makes the page, from 0, the document's current page.
    void GoToPage(int page);

protected:
    /// The splitter takes the first view in row 0 and a text view in row 1; mode Page.
    [[nodiscard]] bool OnCreateClient(std::unique_ptr<CView> view, CDocument& document) override;

private:
    void LayOutRows();

    // Bars and link.
    [[nodiscard]] bool MapBarsAndLink();
    [[nodiscard]] bool CreateDefaultOcrToolbars();
    void OnTextViewNotify(TextNotice notice, int line, int column);

    std::unique_ptr<CToolBarArray> m_ocrBars;
    /// Maps the bars' command and the link's messages as the frame is made.
    const bool m_barsMapped = MapBarsAndLink();

    CMySplitterWnd* m_splitter = nullptr;
    FrameMode m_mode = FrameMode::None;
};

} // namespace kvx
