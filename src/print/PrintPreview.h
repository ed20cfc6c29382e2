#pragma once

#include "platform/docview/PreviewState.h"
#include "platform/docview/View.h"
#include "print/PrintInfo.h"

#include <QPointer>
#include <QToolBar>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QPrinter;
class QPrintPreviewWidget;

namespace kvx {

class IPrintableView;

/// The template of the preview's tool bar.
inline constexpr int PreviewToolBarTemplate = 0x7803;

/// The sheets of a view as they will be printed, shown in the place of the view inside its own frame, with a tool
/// bar of its own: Print, next and previous sheet, one or two sheets, zoom in and out, and Close. The sheets are
/// drawn by the previewed view, through IPrintableView, on a printer that is found once for the whole preview.
class CPrintPreviewView : public CView {
    Q_OBJECT

public:
    /// The zoom steps beyond whole sheets.
    static constexpr int MostZoomSteps = 2;

    CPrintPreviewView();
    ~CPrintPreviewView() override;

    /// Takes the state that the frame's preview mode and the previewed view share.
    void SetPreviewState(std::unique_ptr<CPrintPreviewState> state);
    [[nodiscard]] CPrintPreviewState* GetPreviewState() const { return m_state.get(); }

    /// Puts the tool bar of `templateId` at the top of the frame. Returns whether the bar exists.
    [[nodiscard]] bool CreateToolBar(CFrameWnd& frame, int templateId);
    /// Enables the buttons of the bar from the preview's state.
    void UpdateToolBar();

    /// Prepares `view` for printing and shows its sheets. False when the view cannot print or no printer could be
    /// had; the preview should then close.
    [[nodiscard]] bool SetPrintView(CView& view);
    /// Closes the preview, then has the previewed view's frame, when it is still there, run its Print command.
    void OnPreviewPrint();
    /// Ends the preview through the previewed view, which gives the frame back as it was.
    void ClosePreview();

    // What the user sees.

    [[nodiscard]] QPrintPreviewWidget* GetPreviewWidget() const { return m_widget; }
    [[nodiscard]] QToolBar* GetToolBar() const { return m_bar; }
    /// The number of the sheet in sight, from 1.
    [[nodiscard]] int GetCurrentSheet() const;
    [[nodiscard]] int GetSheetCount() const;
    [[nodiscard]] bool IsTwoPage() const { return m_twoPage; }

protected:
    /// The preview widget covers the view.
    void OnDraw(CDC&) override {}
    /// The tool bar goes with the view.
    void OnDestroy() override;

private:
    /// Has the previewed view draw every sheet on the preview's printer, one call a sheet.
    void PaintSheets(QPrinter& printer);
    void MapPreviewCommands();
    void GoToSheet(int sheet);
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    /// The scrolling area of the sheets inside the preview widget, or null.
    [[nodiscard]] QAbstractScrollArea* GetSheetsArea() const;
    /// Sets the sheets' scroll bars for the zoom: see the definition.
    void SetScrollBarsForZoom();
    void RemoveToolBar();

    std::unique_ptr<CPrintPreviewState> m_state;
    CPrintInfo m_printInfo;
    QPointer<CView> m_printView;
    IPrintableView* m_printable = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_widget = nullptr;
    QPointer<QToolBar> m_bar;
    bool m_twoPage = false;
    int m_zoomStep = 0;
    bool m_closing = false;
};

/// Makes the preview view of a preview.
using PreviewViewFactory = std::function<std::unique_ptr<CPrintPreviewView>()>;

/// Starts the preview of `view` in its own frame. When it cannot be made the user is told that the command failed.
void StartPrintPreview(CView& view);

/// Builds the preview of `view` from `makeView`, with the tool bar of `toolBarId`, and hands it the state. True when
/// the preview runs, or was started and closed again at once; false, with the frame as it was, when it cannot be made.
[[nodiscard]] bool DoPrintPreview(int toolBarId, CView& view, const PreviewViewFactory& makeView,
                                  std::unique_ptr<CPrintPreviewState> state);

} // namespace kvx
