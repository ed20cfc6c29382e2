#pragma once

#include "platform/docview/PreviewState.h"
#include "platform/docview/View.h"
#include "platform/window/Menu.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <span>

class QGridLayout;
class QStackedLayout;

namespace kvx {

class CSplitterWnd;

/// The window around the views of a document, with its menus and bars. It is always made with `new`, by a template,
/// and deletes itself after DestroyWindow. Commands go to the active view, its document, the frame, the application.
class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    CFrameWnd();
    ~CFrameWnd() override;

    /// Gives the frame its title and its first view, then runs OnCreate. With a parent the frame floats above that
    /// window, or lies inside it if IsEmbedded says so.
    /// Returns false, with the frame destroyed and the document as it was, when OnCreate fails.
    [[nodiscard]] bool LoadFrame(const QString& title, std::unique_ptr<CView> view, CDocument& document,
                                 QWidget* parent = nullptr);

    /// Closes the frame, its views and the frames that float above it, without asking.
    /// All that takes effect before the call returns; only the deletion of the widgets is deferred.
    void DestroyWindow();

    /// Adds a further view. It stays hidden until it is made the active one.
    CView& AddView(std::unique_ptr<CView> view, CDocument& document);
    /// Shows `view`, one of the frame's, in the place of the active view and routes commands to it. A pane of a
    /// splitter shows the whole splitter.
    void SetActiveView(CView* view);
    [[nodiscard]] CView* GetActiveView() const { return m_activeView; }
    [[nodiscard]] CDocument* GetActiveDocument() const;

    /// Tells the views that the document has new contents, updates the title and, when asked, shows the frame.
    void InitialUpdateFrame(bool makeVisible);
    /// Shows the frame, restored and in front, with the focus in its active view.
    void ActivateFrame();
    /// Gives the bars and the view their places at once, even while the frame is hidden.
    void RecalcLayout();

    /// Replaces the menus of the menu bar; each entry is a submenu. A command of the old menus may do this.
    void SetMenu(std::span<const MenuItem> menus);

    /// The frame's own part of its window title.
    [[nodiscard]] const QString& GetTitle() const { return m_title; }
    /// Sets the window title: by default the frame's own, " - " and the active document's.
    virtual void OnUpdateFrameTitle();

    /// Shows the prompt of the command that is pointed at, or with an empty text goes back to the idle message.
    /// By default in the frame's status bar, if it has one.
    virtual void SetMessageText(const QString& prompt);

    /// Brings the bars up to date; runs whenever the user interface falls idle. By default it refreshes every
    /// CCommandAction in the frame that is not in a menu.
    virtual void OnIdleUpdateCmdUI();

    /// Puts the menu bar, the tool bars and the keys away while a preview takes the frame's place, or brings back
    /// exactly those that it put away, as `state` remembers them. The status bar stays. Meanwhile a request to close
    /// the frame goes to the state's close procedure.
    virtual void OnSetPreviewMode(bool preview, CPrintPreviewState& state);
    /// Whether a preview has the frame.
    [[nodiscard]] bool IsInPreviewMode() const { return m_previewState != nullptr; }

    /// Runs the event loop until this frame is destroyed or the application quits.
    void RunModalLoop();
    [[nodiscard]] bool IsInModalLoop() const { return m_inModalLoop; }

signals:
    /// DestroyWindow has done its work.
    void Closed();

protected:
    /// Whether the frame is a child widget inside its parent, and not a window of its own.
    [[nodiscard]] virtual bool IsEmbedded() const { return false; }
    /// Puts the first view into the frame, before OnCreate. By default it is the first page of the view stack.
    [[nodiscard]] virtual bool OnCreateClient(std::unique_ptr<CView> view, CDocument& document);
    /// Builds the menus and bars. The first view exists but is not active yet. Returns whether it could.
    [[nodiscard]] virtual bool OnCreate() { return true; }

    /// Makes `splitter`, which the frame then owns, a page of the view stack, shown while one of its panes is active.
    void AddSplitter(CSplitterWnd& splitter);
    /// Puts a view of the frame into a row of one of its splitters. Focus entering a pane, by a press or by Tab,
    /// makes it the active view.
    CView& AddPaneView(CSplitterWnd& splitter, int row, std::unique_ptr<CView> view, CDocument& document);
    /// The user or WM_CLOSE asks to close. By default the frame is destroyed if its document's SaveModified agrees.
    virtual void OnClose();
    /// The frame is about to be destroyed; its views and its document are still there.
    virtual void OnDestroy() {}
    /// Local files were dropped on a frame that accepts drops (`setAcceptDrops`). Runs after the drag has ended.
    virtual void OnDropFiles(const QStringList&) {}

    /// Step one of closing: during a preview the close ends the preview, and the frame stays unless the preview's
    /// close procedure lets it go. True when the close may go on.
    [[nodiscard]] bool PreviewAllowsClose();

    /// The layout inside the toolbars. The views fill cell (0, 0); a derived frame puts its scroll bars around that.
    [[nodiscard]] QGridLayout& ClientLayout() const { return *m_clientLayout; }

    [[nodiscard]] Route CommandRoute() override;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class CView;

    [[nodiscard]] std::vector<CView*> Views() const;
    void RemoveView(CView& view);
    /// The page of the view stack that shows `view`, or null when the view is in none.
    [[nodiscard]] QWidget* PageOf(CView& view) const;
    /// The view that a page of the stack shows first.
    [[nodiscard]] static CView* FirstViewOf(QWidget* page);
    void OnFocusChanged(QWidget* now);
    void RequestClose();
    void OnIdle();

    QGridLayout* m_clientLayout;
    QStackedLayout* m_views;
    QPointer<CView> m_activeView;
    CPrintPreviewState* m_previewState = nullptr;
    QString m_title;
    QElapsedTimer m_sinceIdleUpdate;
    QTimer m_idleWakeUp;
    /// The application's focus changes, let go of before the frame's own parts are destroyed.
    QMetaObject::Connection m_focusWatch;
    bool m_askingToClose = false;
    bool m_inCloseEvent = false;
    bool m_destroying = false;
    bool m_inModalLoop = false;
};

} // namespace kvx
