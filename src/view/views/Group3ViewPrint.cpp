#include "doc/fax/Group3Doc.h"
#include "platform/docview/FrameWnd.h"
#include "print/PrintTool.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/views/Group3View.h"

namespace kvx {
namespace {

/// What the print dialog and the queue call the viewer's jobs.
const QString PrintDocumentName = QStringLiteral("KelvoxViewer");

} // namespace

void CGroup3View::MapPrintCommands()
{
    MapCommand(Cmd::FilePrint, &CGroup3View::OnFilePrint, [this] {
        const CGroup3Doc* document = GetDocument();
        return document && !document->IsEmpty();
    });
    // Page Setup needs no document: its choices wait for the next one.
    MapCommand(Cmd::FilePageSetup, &CGroup3View::OnFilePageSetup, [] { return true; });
    MapMessage(WM_PRINTNOTIFY, &CGroup3View::OnKvxPrintNotify);
}

void CGroup3View::OnFilePrint()
{
    CGroup3Doc* document = GetDocument();
    if (!document || document->IsEmpty() || document->GetTotalPages() == 0)
        return;
    // What is being typed or moved is part of the page as shown, which is what prints.
    document->FinishEdits();
    if (!m_pPrintLayout)
        m_pPrintLayout = std::make_unique<CPrintTool>();
    m_pPrintLayout->SetPageCount(document->GetTotalPages());
    m_pPrintLayout->m_pHandler = &m_printHandler;
    // Here, not on the tool's worker: the pages are the document's, and one that cannot be read tells the user.
    (void)m_pPrintLayout->Print(this, PrintDocumentName, document, false);
}

void CGroup3View::OnFilePageSetup()
{
    if (!m_pPrintLayout)
        m_pPrintLayout = std::make_unique<CPrintTool>();
    if (const CGroup3Doc* document = GetDocument())
        m_pPrintLayout->SetPageCount(document->GetTotalPages());
    (void)m_pPrintLayout->PageSetup(this);
}

int CGroup3View::OnKvxPrintNotify(std::uint32_t code, std::uint32_t page)
{
    const CGroup3Doc* document = GetDocument();
    CFrameWnd* frame = document ? document->GetMyDangFrame() : nullptr;
    if (!frame)
        return 0;
    switch (code) {
    case PrintNotify::PagePrinted:
        frame->SetMessageText(Str::PrintingPage.Format(static_cast<int>(page & 0xFFFF)));
        break;
    case PrintNotify::Done:
    case PrintNotify::Failed:
        frame->SetMessageText({});
        break;
    default:
        break;
    }
    return 0;
}

} // namespace kvx
