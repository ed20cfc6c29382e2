#include "platform/docview/FrameWnd.h"

#include "platform/docview/Application.h"
#include "platform/docview/Document.h"
#include "platform/docview/SplitterWnd.h"
#include "platform/window/Messaging.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStackedLayout>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <chrono>
#include <utility>

namespace kvx {
namespace {

/// Every mouse move ends in an idle moment; the bars need not follow faster than the eye.
constexpr std::chrono::milliseconds IdleUpdateInterval{40};

QStringList LocalFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

/// Agrees to copy, never to move: the source of a move deletes its files.
bool AcceptFiles(QDropEvent& event)
{
    if (!event.possibleActions().testFlag(Qt::CopyAction) || LocalFiles(*event.mimeData()).isEmpty())
        return false;
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace

CFrameWnd::CFrameWnd()
{
    setCentralWidget(new QWidget);
    m_clientLayout = new QGridLayout(centralWidget());
    m_clientLayout->setContentsMargins({});
    m_clientLayout->setSpacing(0);
    m_clientLayout->setRowStretch(0, 1);
    m_clientLayout->setColumnStretch(0, 1);
    m_views = new QStackedLayout;
    m_clientLayout->addLayout(m_views, 0, 0);

    MapMessage(WM_CLOSE, &CFrameWnd::RequestClose);

    m_idleWakeUp.setSingleShot(true);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &CFrameWnd::OnIdle);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

CFrameWnd::~CFrameWnd()
{
    // The widgets below go after this destructor, and focus leaving them must not reach a frame that is no more.
    disconnect(m_focusWatch);
    // Reached with live views only when a host deletes the widget that holds the frame.
    for (CView* view : Views())
        view->DestroyWindow();
}

bool CFrameWnd::LoadFrame(const QString& title, std::unique_ptr<CView> view, CDocument& document, QWidget* parent)
{
    if (parent)
        setParent(parent, IsEmbedded() ? Qt::Widget : windowFlags());
    m_title = title;
    setWindowTitle(title);
    if (OnCreateClient(std::move(view), document) && OnCreate())
        return true;

    const bool autoDelete = document.GetAutoDelete();
    document.SetAutoDelete(false);
    DestroyWindow();
    document.SetAutoDelete(autoDelete);
    return false;
}

void CFrameWnd::DestroyWindow()
{
    if (std::exchange(m_destroying, true))
        return;
    for (CFrameWnd* floating : findChildren<CFrameWnd*>())
        floating->DestroyWindow();
    OnDestroy();
    // A preview goes with the frame, and its state with it.
    m_previewState = nullptr;

    // No command or message gets through from here on, whatever the closing of the document sets off.
    MarkDestroyed();
    for (CView* view : Views())
        view->DestroyWindow();

    // Closing, unlike hiding, lets Qt tell the host when its last window has gone.
    if (!m_inCloseEvent)
        close();
    deleteLater();
    emit Closed();
}

void CFrameWnd::RequestClose()
{
    // A second request can arrive while the first one's question is on the screen.
    if (m_askingToClose || m_destroying)
        return;
    const QPointer<CFrameWnd> alive(this);
    m_askingToClose = true;
    OnClose();
    if (alive)
        m_askingToClose = false;
}

bool CFrameWnd::PreviewAllowsClose()
{
    if (!m_previewState || !m_previewState->closeProc)
        return true;
    // The procedure ends the preview, which takes the state away from under it.
    const std::function<bool()> closeProc = m_previewState->closeProc;
    return closeProc();
}

void CFrameWnd::OnSetPreviewMode(bool preview, CPrintPreviewState& state)
{
    QMenuBar* menus = qobject_cast<QMenuBar*>(menuWidget());
    if (preview) {
        m_previewState = &state;
        state.menuBarShown = menus && !menus->isHidden();
        if (menus)
            menus->hide();
        state.hiddenBars.clear();
        for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isHidden()) {
                bar->hide();
                state.hiddenBars.emplace_back(bar);
            }
        }
        state.disabledKeys.clear();
        for (QShortcut* key : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
            if (key->isEnabled()) {
                key->setEnabled(false);
                state.disabledKeys.emplace_back(key);
            }
        }
    } else {
        if (m_previewState == &state)
            m_previewState = nullptr;
        if (menus && state.menuBarShown)
            menus->show();
        for (const QPointer<QWidget>& bar : state.hiddenBars) {
            if (bar)
                bar->show();
        }
        state.hiddenBars.clear();
        for (const QPointer<QShortcut>& key : state.disabledKeys) {
            if (key)
                key->setEnabled(true);
        }
        state.disabledKeys.clear();
    }
    RecalcLayout();
}

void CFrameWnd::OnClose()
{
    if (!PreviewAllowsClose())
        return;
    CDocument* document = GetActiveDocument();
    if (!document || document->SaveModified())
        DestroyWindow();
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    const QScopedValueRollback inCloseEvent(m_inCloseEvent, true);
    RequestClose();
    event->setAccepted(IsDestroyed());
}

std::vector<CView*> CFrameWnd::Views() const
{
    std::vector<CView*> views;
    for (CView* view : findChildren<CView*>()) {
        if (view->GetParentFrame() == this && !view->IsDestroyed())
            views.push_back(view);
    }
    return views;
}

CView& CFrameWnd::AddView(std::unique_ptr<CView> view, CDocument& document)
{
    CView& added = *view;
    m_views->addWidget(view.release());
    added.Attach(document);
    return added;
}

bool CFrameWnd::OnCreateClient(std::unique_ptr<CView> view, CDocument& document)
{
    AddView(std::move(view), document);
    return true;
}

void CFrameWnd::AddSplitter(CSplitterWnd& splitter)
{
    m_views->addWidget(&splitter);
}

CView& CFrameWnd::AddPaneView(CSplitterWnd& splitter, int row, std::unique_ptr<CView> view, CDocument& document)
{
    CView& added = *view;
    splitter.SetPane(row, *view.release());
    added.Attach(document);
    return added;
}

void CFrameWnd::RemoveView(CView& view)
{
    m_views->removeWidget(&view);
    if (m_activeView == &view)
        m_activeView.clear();
}

QWidget* CFrameWnd::PageOf(CView& view) const
{
    for (QWidget* holder = &view; holder && holder != this; holder = holder->parentWidget()) {
        if (m_views->indexOf(holder) >= 0)
            return holder;
    }
    return nullptr;
}

CView* CFrameWnd::FirstViewOf(QWidget* page)
{
    if (auto* splitter = qobject_cast<CSplitterWnd*>(page))
        return splitter->GetPane(0);
    return qobject_cast<CView*>(page);
}

void CFrameWnd::SetActiveView(CView* view)
{
    if (view == m_activeView)
        return;
    if (CView* previous = std::exchange(m_activeView, view))
        previous->OnActivateView(false);
    if (!view)
        return;
    if (QWidget* page = PageOf(*view))
        m_views->setCurrentWidget(page);
    view->OnActivateView(true);
}

void CFrameWnd::OnFocusChanged(QWidget* now)
{
    if (!now || IsDestroyed() || m_previewState)
        return;
    // The pane that holds the focus widget, however deep inside it, is the view that commands go to.
    for (QWidget* holder = now; holder && holder != this; holder = holder->parentWidget()) {
        auto* view = qobject_cast<CView*>(holder);
        if (!view)
            continue;
        auto* splitter = qobject_cast<CSplitterWnd*>(view->parentWidget());
        if (splitter && view->GetParentFrame() == this && !view->IsDestroyed() && view != m_activeView &&
            m_views->currentWidget() == splitter)
            SetActiveView(view);
        return;
    }
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

CCmdTarget::Route CFrameWnd::CommandRoute()
{
    return {m_activeView.data(), GetActiveDocument(), this, GetAppCommandTarget()};
}

void CFrameWnd::InitialUpdateFrame(bool makeVisible)
{
    if (!m_activeView)
        SetActiveView(FirstViewOf(m_views->currentWidget()));
    RecalcLayout();
    for (CView* view : Views())
        view->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame()
{
    OnIdleUpdateCmdUI();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (!isWindow())
        return;
    raise();
    activateWindow();
    if (m_activeView)
        m_activeView->setFocus();
}

void CFrameWnd::RecalcLayout()
{
    // Qt puts off the layouts of a hidden window, and the resize events of its widgets, until it is shown.
    for (QLayout* each : {layout(), centralWidget()->layout()}) {
        each->invalidate();
        each->activate();
    }
    if (m_activeView) {
        QResizeEvent resized(m_activeView->size(), {});
        QCoreApplication::sendEvent(m_activeView, &resized);
    }
}

void CFrameWnd::SetMenu(std::span<const MenuItem> menus)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    for (CMenu* old : bar->findChildren<CMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    for (const MenuItem& item : menus) {
        auto* menu = new CMenu(bar, item.items);
        menu->setTitle(item.text);
        bar->addMenu(menu);
    }
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const CDocument* document = GetActiveDocument();
    setWindowTitle(document && !document->GetTitle().isEmpty() ? m_title + " - " + document->GetTitle() : m_title);
}

void CFrameWnd::SetMessageText(const QString& prompt)
{
    if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        bar->showMessage(prompt);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CCommandAction* action : findChildren<CCommandAction*>()) {
        if (!qobject_cast<QMenu*>(action->parent()))
            action->Refresh();
    }
}

void CFrameWnd::OnIdle()
{
    // Behind a dialog the document may be in the middle of a change, and the bars cannot be used anyway.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!isVisible() || !IsWindow(this) || (modal && modal != window()))
        return;

    if (m_sinceIdleUpdate.isValid() && !m_sinceIdleUpdate.hasExpired(IdleUpdateInterval.count())) {
        // The timer does nothing but wake the event loop, which then falls idle once more.
        if (!m_idleWakeUp.isActive())
            m_idleWakeUp.start(IdleUpdateInterval);
        return;
    }
    m_idleWakeUp.stop();
    OnIdleUpdateCmdUI();
    m_sinceIdleUpdate.start();
}

void CFrameWnd::RunModalLoop()
{
    if (IsDestroyed())
        return;
    // A modal dialog of the host's would lock the frame out. Modality can be changed only while a window is hidden.
    if (QApplication::activeModalWidget()) {
        hide();
        setWindowModality(Qt::ApplicationModal);
        ActivateFrame();
    }

    const QPointer<CFrameWnd> alive(this);
    QEventLoop loop;
    connect(this, &CFrameWnd::Closed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    m_inModalLoop = true;
    loop.exec();
    if (alive)
        m_inModalLoop = false;
}

bool CFrameWnd::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    if (!IsDestroyed())
        SetMessageText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event)
{
    // A preview shows the document as it stands until it ends, so nothing is opened under it.
    if (!m_previewState)
        AcceptFiles(*event);
}

void CFrameWnd::dropEvent(QDropEvent* event)
{
    // Posted, since the program that the files come from waits until this returns and the handler may ask questions.
    if (!m_previewState && AcceptFiles(*event))
        PostCall(this, [this, paths = LocalFiles(*event->mimeData())] { OnDropFiles(paths); });
}

} // namespace kvx
