#include "print/PrintPreview.h"

#include "platform/docview/Document.h"
#include "platform/docview/FrameWnd.h"
#include "platform/gdi/DC.h"
#include "platform/print/PaperSize.h"
#include "platform/window/Accelerators.h"
#include "platform/window/CommandAction.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messaging.h"
#include "print/PrintJob.h"
#include "print/PrintableView.h"
#include "res/Commands.h"
#include "res/Strings.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace kvx {
namespace {

/// The buttons of the tool bar, in their order.
constexpr CommandId PreviewBarCommands[] = {Cmd::PreviewPrint,   Cmd::PreviewNext,   Cmd::PreviewPrev,
                                            Cmd::PreviewNumPage, Cmd::PreviewZoomIn, Cmd::PreviewZoomOut,
                                            Cmd::PreviewClose};

/// Each zoom step shows the sheet this much larger than the step before.
constexpr qreal ZoomFactor = 2.0;

/// A printer of the same paper, orientation and printable area as the run's, for the preview to draw on. It prints
/// nothing: the preview widget only records what is drawn on it.
std::unique_ptr<QPrinter> PreviewPrinterFor(const CPrinterDC& context)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (context.IsFile()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(context.OutputFile());
    } else {
        printer->setPrinterName(context.DeviceName());
    }
    printer->setResolution(PrinterPixelsPerInch);
    printer->setFullPage(false);
    printer->setPageSize(PaperOf(context.Mode()));
    printer->setPageOrientation(OrientationOf(context.Mode()));
    return printer;
}

} // namespace

bool DoPreparePrinting(CView& view, CPrintInfo& info)
{
    // A preview finds its printer once; its sheets and a later print of its own do not ask again.
    if (info.preview && info.dialog.printerDC)
        return true;
    return PreparePrinter(&view, info, !info.preview);
}

void EndPrintPreview(CView& view, CPrintPreviewView& preview)
{
    CFrameWnd* frame = preview.GetParentFrame();
    if (CPrintPreviewState* state = preview.GetPreviewState(); frame && state) {
        frame->OnSetPreviewMode(false, *state);
        frame->SetActiveView(state->oldActiveView ? state->oldActiveView.data() : &view);
    }
    preview.DestroyWindow();
    if (frame)
        frame->RecalcLayout();
}

CPrintPreviewView::CPrintPreviewView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    MapPreviewCommands();
    // The preview's own keys, in the place of the frame's, which it puts away meanwhile.
    static constexpr Accelerator PreviewKeys[] = {{QKeyCombination(Qt::Key_PageDown), Cmd::PreviewNext},
                                                  {QKeyCombination(Qt::Key_PageUp), Cmd::PreviewPrev},
                                                  {QKeyCombination(Qt::Key_Escape), Cmd::PreviewClose}};
    SetAccelerators(*this, PreviewKeys);
}

CPrintPreviewView::~CPrintPreviewView()
{
    RemoveToolBar();
}

void CPrintPreviewView::MapPreviewCommands()
{
    MapCommand(Cmd::PreviewPrint, &CPrintPreviewView::OnPreviewPrint);
    MapCommand(Cmd::PreviewClose, &CPrintPreviewView::ClosePreview);
    MapCommand(
        Cmd::PreviewNext, [this] { GoToSheet(GetCurrentSheet() + 1); },
        [this] { return GetCurrentSheet() < GetSheetCount(); });
    MapCommand(
        Cmd::PreviewPrev, [this] { GoToSheet(GetCurrentSheet() - 1); }, [this] { return GetCurrentSheet() > 1; });
    MapCommand(Cmd::PreviewNumPage, &CPrintPreviewView::OnNumPageChange, [this](CCmdUI& ui) {
        ui.SetText(m_twoPage ? Str::PreviewOnePage.Text() : QString::fromUtf8(FindCommand(Cmd::PreviewNumPage)->text));
        ui.Enable(m_zoomStep == 0 && (m_twoPage || GetSheetCount() > 1));
    });
    MapCommand(Cmd::PreviewZoomIn, &CPrintPreviewView::OnZoomIn, [this] { return m_zoomStep < MostZoomSteps; });
    MapCommand(Cmd::PreviewZoomOut, &CPrintPreviewView::OnZoomOut, [this] { return m_zoomStep > 0; });
}

void CPrintPreviewView::SetPreviewState(std::unique_ptr<CPrintPreviewState> state)
{
    m_state = std::move(state);
}

bool CPrintPreviewView::CreateToolBar(CFrameWnd& frame, int templateId)
{
    if (templateId != PreviewToolBarTemplate)
        return false;
    m_bar = new QToolBar(Str::PreviewToolBar, &frame);
    m_bar->setObjectName(QStringLiteral("PreviewToolBar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const CommandId id : PreviewBarCommands)
        m_bar->addAction(new CCommandAction(id, m_bar));
    frame.addToolBar(Qt::TopToolBarArea, m_bar);
    return true;
}

void CPrintPreviewView::UpdateToolBar()
{
    if (!m_bar)
        return;
    for (QAction* action : m_bar->actions()) {
        if (auto* command = qobject_cast<CCommandAction*>(action))
            command->Refresh();
    }
}

void CPrintPreviewView::RemoveToolBar()
{
    if (!m_bar)
        return;
    m_bar->hide();
    if (auto* frame = qobject_cast<QMainWindow*>(m_bar->parentWidget()))
        frame->removeToolBar(m_bar);
    // The bar's own button may be what brought us here.
    m_bar->deleteLater();
    m_bar = nullptr;
}

void CPrintPreviewView::OnDestroy()
{
    RemoveToolBar();
    CView::OnDestroy();
}

bool CPrintPreviewView::SetPrintView(CView& view)
{
    m_printView = &view;
    m_printable = dynamic_cast<IPrintableView*>(&view);
    if (!m_printable)
        return false;
    m_printInfo = CPrintInfo();
    m_printInfo.preview = true;
    if (!m_printable->OnPreparePrinting(m_printInfo) || !m_printInfo.dialog.printerDC)
        return false;
    CPrinterDC& context = *m_printInfo.dialog.printerDC;
    m_printer = PreviewPrinterFor(context);
    m_printable->OnBeginPrinting(context.DC(), m_printInfo);

    m_widget = new QPrintPreviewWidget(m_printer.get(), this);
    layout()->addWidget(m_widget);
    // The keys that scroll go to the sheets' scrolling area inside the widget, which takes none itself.
    QAbstractScrollArea* sheets = GetSheetsArea();
    setFocusProxy(sheets ? static_cast<QWidget*>(sheets) : m_widget);
    m_widget->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_widget->setZoomMode(QPrintPreviewWidget::FitInView);
    SetScrollBarsForZoom();
    connect(m_widget, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintSheets(*printer); });
    connect(m_widget, &QPrintPreviewWidget::previewChanged, this, &CPrintPreviewView::UpdateToolBar);
    // Drawn now, once: showing, resizing and zooming the widget reuse these sheets.
    m_widget->updatePreview();
    return true;
}

void CPrintPreviewView::PaintSheets(QPrinter& printer)
{
    QPainter painter;
    // The previewed view may be gone before the preview, which then shows no sheets.
    if (!m_printView || !m_printable || !painter.begin(&printer))
        return;
    CPrintInfo& info = m_printInfo;
    for (unsigned sheet = info.GetMinPage();; ++sheet) {
        // With no known end, only the first sheet is drawn, as in printing.
        info.continuePrinting = info.GetMaxPage() != LastPrintPage || sheet == FirstPrintPage;
        if (sheet > info.GetMaxPage() || !info.continuePrinting)
            break;
        if (sheet > info.GetMinPage())
            printer.newPage();
        info.currentPage = sheet;
        CDC dc(painter);
        m_printable->OnPrepareDC(dc, info);
        info.drawRect = dc.DPtoLP(CRect::FromSize({0, 0}, dc.DeviceSize()));
        m_printable->OnPrint(dc, info);
    }
    painter.end();
}

int CPrintPreviewView::GetCurrentSheet() const
{
    return m_widget ? m_widget->currentPage() : 0;
}

int CPrintPreviewView::GetSheetCount() const
{
    return m_widget ? m_widget->pageCount() : 0;
}

void CPrintPreviewView::GoToSheet(int sheet)
{
    if (!m_widget || sheet < 1 || sheet > GetSheetCount())
        return;
    m_widget->setCurrentPage(sheet);
    UpdateToolBar();
}

void CPrintPreviewView::OnNumPageChange()
{
    if (!m_widget)
        return;
    m_twoPage = !m_twoPage;
    const int sheet = GetCurrentSheet();
    m_widget->setViewMode(m_twoPage ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    m_widget->fitInView();
    m_widget->setCurrentPage(sheet);
    UpdateToolBar();
}

void CPrintPreviewView::OnZoomIn()
{
    if (!m_widget || m_zoomStep >= MostZoomSteps)
        return;
    const int sheet = GetCurrentSheet();
    ++m_zoomStep;
    m_widget->zoomIn(ZoomFactor);
    SetScrollBarsForZoom();
    m_widget->setCurrentPage(sheet);
    UpdateToolBar();
}

void CPrintPreviewView::OnZoomOut()
{
    if (!m_widget || m_zoomStep <= 0)
        return;
    const int sheet = GetCurrentSheet();
    --m_zoomStep;
    if (m_zoomStep == 0)
        m_widget->fitInView();
    else
        m_widget->zoomOut(ZoomFactor);
    SetScrollBarsForZoom();
    m_widget->setCurrentPage(sheet);
    UpdateToolBar();
}

QAbstractScrollArea* CPrintPreviewView::GetSheetsArea() const
{
    return m_widget ? m_widget->findChild<QAbstractScrollArea*>() : nullptr;
}

void CPrintPreviewView::SetScrollBarsForZoom()
{
    // Fitted, the sheets' size follows the room they have, and a scroll bar that came and went with it would give
    // them more room, then less, for ever, at some sizes of the window: the whole program hangs. So while they fit,
    // the vertical bar that goes from row to row stays, and the horizontal one is never needed.
    QAbstractScrollArea* sheets = GetSheetsArea();
    if (!sheets)
        return;
    const bool fitted = m_zoomStep == 0;
    sheets->setVerticalScrollBarPolicy(fitted ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    sheets->setHorizontalScrollBarPolicy(fitted ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void CPrintPreviewView::ClosePreview()
{
    if (std::exchange(m_closing, true))
        return;
    CDC detached;
    CDC& dc = m_printInfo.dialog.printerDC ? m_printInfo.dialog.printerDC->DC() : detached;
    if (m_printable && m_printView) {
        m_printable->OnEndPrinting(dc, m_printInfo);
        m_printable->OnEndPrintPreview(dc, m_printInfo, {}, *this);
    } else if (m_printView) {
        EndPrintPreview(*m_printView, *this);
    } else {
        EndPrintPreview(*this, *this);
    }
}

void CPrintPreviewView::OnPreviewPrint()
{
    const QPointer<CFrameWnd> frame = m_printView ? m_printView->GetParentFrame() : nullptr;
    ClosePreview();
    if (frame && !frame->IsDestroyed())
        kvx::SendCommand(frame.data(), Cmd::FilePrint);
}

bool DoPrintPreview(int toolBarId, CView& view, const PreviewViewFactory& makeView,
                    std::unique_ptr<CPrintPreviewState> state)
{
    CFrameWnd* frame = view.GetParentFrame();
    CDocument* document = view.GetDocument();
    if (!frame || !document || !state)
        return false;
    std::unique_ptr<CPrintPreviewView> made = makeView ? makeView() : nullptr;
    if (!made)
        return false;
    made->SetPreviewState(std::move(state));
    CPrintPreviewState& shared = *made->GetPreviewState();

    frame->OnSetPreviewMode(true, shared);
    if (!made->CreateToolBar(*frame, toolBarId)) {
        frame->OnSetPreviewMode(false, shared);
        return false;
    }
    auto& preview = static_cast<CPrintPreviewView&>(frame->AddView(std::move(made), *document));
    shared.oldActiveView = frame->GetActiveView();
    // Closing the frame meanwhile ends the preview, and the frame stays.
    shared.closeProc = [alive = QPointer<CPrintPreviewView>(&preview)] {
        if (alive)
            alive->ClosePreview();
        return false;
    };

    if (!preview.SetPrintView(view)) {
        preview.ClosePreview();
        return true;
    }
    frame->SetActiveView(&preview);
    preview.UpdateToolBar();
    frame->RecalcLayout();
    frame->repaint();
    return true;
}

void StartPrintPreview(CView& view)
{
    const PreviewViewFactory makeView = [] { return std::make_unique<CPrintPreviewView>(); };
    if (!DoPrintPreview(PreviewToolBarTemplate, view, makeView, std::make_unique<CPrintPreviewState>()))
        MessageBox(Str::CommandFailure, {.icon = BoxIcon::Warning, .owner = &view});
}

} // namespace kvx
