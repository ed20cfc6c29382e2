#pragma once

#include "doc/PageFrame.h"
#include "ocr/engine/OcrMessages.h"
#include "ocr/frame/TextNotify.h"
#include "ocr/regions/RegionFrame.h"
#include "res/StringId.h"
#include "view/frames/ViewFrame.h"

#include <QPoint>

#include <memory>

namespace kvx {

class CMySplitterWnd;
class COcrEditView;
class CToolBarArray;
class IFontTarget;
class COcrJob;
class COcrSettings;
class COcrView;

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
///
/// It also recognises the document's pages: it owns one recognition job at a time, runs it page by page on its own
/// thread, and then shows the text under the page, copies it to the clipboard or saves it to a file. While a run is on,
/// the engine's wait keeps the frame's messages going, so every entry that starts, changes or ends a run refuses.
class COcrFrame : public CViewFrame, public ITextPaneFrame, public IOcrFrame, public IRegionFrame {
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

    // Recognition runs, in OcrFrameRun.cpp.

    /// From the start of Go until it returns, and while the job recognises.
    [[nodiscard]] bool IsJobBusy() const;
    /// Null between runs.
    [[nodiscard]] COcrJob* GetJob() const { return m_job.get(); }
    /// The recognition settings, made and read on first use, then kept.
    [[nodiscard]] COcrSettings& GetSettings();
    /// Whether the settings ask for regions drawn by hand; settings that cannot be read are dropped and say no.
    [[nodiscard]] bool UsesManualRegions();
    /// Recognises pages `from` to `to`, counted from 1, as Select Pages does once its dialog ended with OK.
    void RecognizePages(int from, int to);
    /// Recognise, in order: Go over the range set, then the after-recognition step.
    void OnRecognizeGo();

    // Modes, in OcrFrameModes.cpp.

    /// Regions drawn by hand on the page before Go: menu 107, the viewer's bars and the zoom strip hidden.
    void EnterRegionMode();
    /// The recognised text under the page: menu 108, Courier by default, the text of the job loaded. Returns whether
    /// the text shows.
    bool OnShowTextView();
    /// Return to Viewer: asks about changed text, ends the job and goes back to the page. False when the user
    /// cancelled or the text could not be saved.
    bool OnReturnToViewer();
    /// Leaves text or region mode as Return to Viewer does, before a text page or another document takes the frame;
    /// true at once in the other modes. False: the user chose to stay.
    [[nodiscard]] bool LeaveOcrMode() override;

    // What the template hands over, in OcrFrameEntries.cpp.

    [[nodiscard]] int LoadOcredFile(const QString& path, bool parse) override;
    [[nodiscard]] int LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest, bool parse,
                                    int textFormat) override;
    [[nodiscard]] int LoadOcrView(std::unique_ptr<IOcrJob>& job) override;
    /// Whether the recognition engine is installed beside the module.
    [[nodiscard]] static bool IsOcrServerPresent();

    // What the job's regions ask of the frame.

    [[nodiscard]] CRegionTypeBar* GetRegionTypeBar() const override;
    [[nodiscard]] int GetCurrentPageNumber() const override;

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
    /// Setup > Toolbars in region and text mode: the setup of the recognition bars; Cancel after a change rebuilds
    /// them as they were when it opened, and Cancel without one leaves them as they are.
    void OnOcrToolbars();
    /// The font bar's boxes show the face and size at the text view's caret.
    void ShowTextFont();
    /// The manual-select bar's box shows the type of the region just selected.
    void ShowRegionType();
    /// Select Pages: asks for the range, then recognises it as Current Page does a page.
    void OnOcrSelectPages();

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
    /// A run asks whether to end; text and region mode return to the viewer; else the viewer frame's closing.
    void OnClose() override;

private:
    void LayOutRows();

    // Runs.
    void MapRunCommands();
    [[nodiscard]] COcrView* GetPageView() const;
    /// The job, made when missing, with this frame's windows.
    COcrJob& PrepareJob();
    /// Deletes the job and sets the page of the run back to its first.
    void DeleteJob();
    void OnOcrCurrentPage();
    void OnOcrAllPages();
    void OnSetupOcr();
    /// Region mode or Go, as the settings say, for the range set.
    void StartRun();
    void RunPages();
    void AfterRecognition();
    void OnCopyToClipboard();
    void OnSaveToFile();
    /// Ends a run whose result was lost: the message, and the job goes.
    void ReportFailedResult();
    int OnEngineStatus(OcrEngineNotice notice, std::int32_t value);
    void PostPendingClose();
    [[nodiscard]] bool CanStartRun(int minimumPages) const;

    // Modes.
    void MapModeCommands();
    void OnBackToImage();
    void OnEndOcrMode();
    [[nodiscard]] bool ShowsTextPage() const;

    /// Text mode with the job's text. A text that cannot be shown is told to the user and changes nothing, but for
    /// the job, which goes when `endJobOnFailure`.
    bool ShowTextMode(bool endJobOnFailure);
    /// The text view's line width: the job's widest line, in the text view's default font.
    void SetResultLineWidth(COcrEditView& text, int pixelsPerInch) const;
    /// Asks about changed text and ends the job; mode Page. False: the user chose to stay, or a run is on.
    [[nodiscard]] bool LeaveText();

    // Entries.
    /// Makes `job`, which holds a stored result, the frame's and shows its text: 1. Else 0, the frame's own job as it
    /// was, and `job` in `refused` when given.
    int TakeLoadedJob(std::unique_ptr<COcrJob> job, std::unique_ptr<COcrJob>* refused = nullptr);
    [[nodiscard]] bool CanTakeLoadedJob() const;
    /// "Errors in OCR processing.", for a result that the frame was handed and cannot show.
    void ReportUnshownResult();

    // Bars and link.
    [[nodiscard]] bool MapBarsAndLink();
    /// The four bars of a frame with no saved layout, hidden. False when the manual-select bar could not be made; the
    /// edit and font bars are then not made either.
    [[nodiscard]] bool CreateDefaultOcrToolbars();
    /// Marks the bars that the mode does not show as hidden by it, and lifts the mark from the others.
    void MarkOcrToolbars(FrameMode mode);
    void OnTextViewNotify(TextNotice notice, int line, int column);

    /// Where the font bar's face and size go: the recognised text. It outlives the bars.
    std::unique_ptr<IFontTarget> m_fontTarget;
    std::unique_ptr<CToolBarArray> m_ocrBars;
    /// Maps the bars' command and the link's messages as the frame is made.
    const bool m_barsMapped = MapBarsAndLink();

    CMySplitterWnd* m_splitter = nullptr;
    FrameMode m_mode = FrameMode::None;
    std::unique_ptr<COcrJob> m_job;
    std::unique_ptr<COcrSettings> m_settings;
    int m_firstPage = 0;
    int m_lastPage = 0;
    int m_currentPage = 0;
    bool m_regionRun = false;
    bool m_serverPresent = true;
    bool m_closePending = false;
    /// From the start of Go until it returns.
    bool m_inGo = false;
};

} // namespace kvx
