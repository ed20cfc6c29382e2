/*
 * Lets a host page through a list of files inside a widget of its own. ShowFile has to come first,
 * since it builds the template, the document and the frame that the rest works on. ChangeFile then
 * opens one file after another into that same document, and the zoom and display switches act on
 * the frame's active view only while a file list is set. Mouse input travels the other way: the
 * child frame or the viewer's own handlers call OnLButtonDblClk and OnRButtonDown, which post
 * messages to the parent widget.
 */
#include "view/embed/ViewFxs.h"

#include "doc/BaseDoc.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/DocTemplate.h"
#include "platform/gdi/Color.h"
#include "platform/window/Messaging.h"
#include "platform/window/WaitCursor.h"
#include "res/Commands.h"
#include "view/embed/ChildFrameWnd.h"
#include "view/views/Group3View.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvx {

CViewFxs::CViewFxs(std::uint32_t doubleClickId, std::uint32_t secondValue)
    : m_doubleClickId(doubleClickId), m_secondValue(secondValue)
{
    // Qt does not clear the background of such a widget, so paintEvent has to fill the whole of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CViewFxs::CViewFxs(std::uint32_t doubleClickId, std::uint32_t secondValue, EmbeddedCoverClasses cover)
    : CViewFxs(doubleClickId, secondValue)
{
    m_cover = std::move(cover);
}

CViewFxs::~CViewFxs()
{
    // The frame goes while the document that its view shows still exists. The document goes next,
    // through the template, which as a member outlives this body. Both pointers are guarded and
    // read null if their object is already gone.
    if (m_frame)
        m_frame->DestroyWindow();
    if (m_template && m_document)
        m_template->DeleteDocument(*m_document);
}

void CViewFxs::ShowFile(QWidget* parent, const CRect& rect)
{
    // The template marks that this has run, even when a later step gave up.
    if (m_template)
        return;
    m_fileName.clear();
    setParent(parent);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    show();
    m_zoomCode = KVX_ZOOM_PAGE_WIDTH;
    DocClasses classes = DocClasses::Of<CGroup3Doc, CChildFrameWnd, CGroup3View>();
    if (m_cover) {
        // The lambda holds its own copy of the factory and turns its result into the base type
        // that the template expects. An empty factory gives null, where calling it would throw.
        classes.makeDocument = [make = m_cover->makeDocument]() -> std::unique_ptr<CDocument> {
            return make ? make() : nullptr;
        };
        classes.makeView = [make = m_cover->makeView]() -> std::unique_ptr<CView> { return make ? make() : nullptr; };
    }
    m_template = std::make_unique<CDocTemplate>(QStringLiteral("Embedded Viewer"), std::move(classes));
    m_document = qobject_cast<CBaseDoc*>(m_template->CreateNewDocument());
    if (!m_document)
        return;
    // Only the viewer deletes it, whatever becomes of its views.
    m_document->SetAutoDelete(false);
    m_frame = qobject_cast<CChildFrameWnd*>(m_template->CreateNewFrame(*m_document, this));
    if (!m_frame || !m_document->OnNewDocument())
        return;
    m_frame->setGeometry(0, 0, width(), height());
    m_frame->InitialUpdateFrame(true);
}

void CViewFxs::SetFilenames(const QStringList& names)
{
    m_files = names;
}

void CViewFxs::ClearFilenames()
{
    m_files.reset();
    m_fileName.clear();
}

void CViewFxs::ChangeFile(int index, int zoomCode, int /*unused*/)
{
    if (!m_document)
        return;
    if (!HasList()) {
        const CWaitCursor wait;
        (void)m_document->OnNewDocument();
        return;
    }
    // Stops stepping at both ends: with three files, NextFile at index 2 asks for 3 and PrevFile
    // at index 0 asks for -1, and both leave the index and the document alone. The starting index
    // of -1 makes the first NextFile open file 0.
    if (index < 0 || index >= m_files->size())
        return;
    // The index moves before the file is opened, so a file that fails still counts as the current
    // one and NextFile steps past it.
    m_index = index;
    m_fileName = m_files->at(index);
    const CWaitCursor wait;
    // A file that cannot be read is the document's to report; it then shows a blank page.
    if (!m_document->OnOpenDocument(PathOrList(m_fileName)))
        return;
    m_document->SetPathName(m_fileName, true);
    SetCurrentDisplayResolution(zoomCode);
}

void CViewFxs::NextFile()
{
    if (HasList())
        ChangeFile(m_index + 1, m_zoomCode, 0);
}

void CViewFxs::PrevFile()
{
    if (HasList())
        ChangeFile(m_index - 1, m_zoomCode, 0);
}

CBaseView* CViewFxs::GetView() const
{
    return m_frame ? qobject_cast<CBaseView*>(m_frame->GetActiveView()) : nullptr;
}

CGroup3View* CViewFxs::GetPageView() const
{
    return m_cover ? nullptr : qobject_cast<CGroup3View*>(GetView());
}

CommandId CViewFxs::TranslateResolution(int code)
{
    switch (code) {
    case KVX_ZOOM_50:
        return Cmd::View50;
    case KVX_ZOOM_25:
        return Cmd::View25;
    case KVX_ZOOM_WHOLE_PAGE:
        return Cmd::ViewWholePage;
    case KVX_ZOOM_PAGE_WIDTH:
        return Cmd::ViewPageWidth;
    default:
        return Cmd::View100;
    }
}

void CViewFxs::SetCurrentDisplayResolution(int code)
{
    CBaseView* view = GetView();
    if (!HasList() || !view)
        return;
    // The code is stored only when it can be applied; StoreDisplayResolution stores it in any
    // case.
    m_zoomCode = code;
    (void)SendCommand(view, TranslateResolution(code));
}

void CViewFxs::InvertDisplay()
{
    if (CGroup3View* view = GetPageView(); HasList() && view)
        (void)SendCommand(view, Cmd::ViewInvertDisplay);
}

bool CViewFxs::GetInvertedStatus() const
{
    const CGroup3View* view = GetPageView();
    return view && view->GetInverted();
}

void CViewFxs::EnhanceDisplay()
{
    if (CGroup3View* view = GetPageView(); HasList() && view)
        (void)SendCommand(view, Cmd::ViewEnhance);
}

bool CViewFxs::GetEnhancedStatus() const
{
    const CGroup3View* view = GetPageView();
    return view && view->GetAlias();
}

void CViewFxs::FlipAnnotationVisibility()
{
    if (CGroup3View* view = GetPageView(); HasList() && view)
        view->OnAnnotationShow();
}

bool CViewFxs::IsAnnotationVisible() const
{
    // A cover view always shows its objects.
    const CBaseView* view = GetView();
    return HasList() && view && view->IsAnnot();
}

void CViewFxs::OnLButtonDblClk()
{
    PostMessage(parentWidget(), WM_COMMAND, m_doubleClickId);
}

void CViewFxs::OnRButtonDown(MouseKeys keys, CPoint point)
{
    // The low 16 bits hold x and the high 16 bits y: (300, 200) packs to 200 * 65536 + 300 =
    // 13107500. The masks keep a negative x from spilling into y's half.
    const auto packed = static_cast<std::uint32_t>((point.x & 0xFFFF) | ((point.y & 0xFFFF) << 16));
    PostMessage(parentWidget(), WM_RBUTTONDOWN, keys.Bits(), packed);
}

void CViewFxs::paintEvent(QPaintEvent* /*event*/)
{
    // The frame normally covers all of it.
    QPainter(this).fillRect(rect(), QColor::fromRgb(Color::LightGrey));
}

void CViewFxs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_frame)
        m_frame->setGeometry(0, 0, width(), height());
}

void CViewFxs::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk();
}

void CViewFxs::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    const qreal ratio = devicePixelRatioF();
    OnRButtonDown({.right = true}, {qRound(event->position().x() * ratio), qRound(event->position().y() * ratio)});
}

} // namespace kvx
