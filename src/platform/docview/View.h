#pragma once

#include "platform/window/Wnd.h"

#include <any>

namespace kvx {

class CDocument;
class CFrameWnd;

/// A window that shows a document. It is made by a template, or by CFrameWnd::AddView, and owned by its frame.
class CView : public CWnd {
    Q_OBJECT

public:
    CView();
    ~CView() override;

    /// Set from OnCreate to OnDestroy, which is as long as the view gets events.
    [[nodiscard]] CDocument* GetDocument() const { return m_document; }
    [[nodiscard]] CFrameWnd* GetParentFrame() const;

    /// Takes the view from its frame and its document at once; the widget is deleted later.
    /// A document that is set to auto-delete closes with its last view.
    void DestroyWindow();

    /// Sets up the mapping of a context, for OnDraw and for anyone who draws or converts with a CClientDC.
    virtual void OnPrepareDC(CDC&) {}

protected:
    friend class CDocument;
    friend class CFrameWnd;

    /// The view has its document and its frame.
    virtual void OnCreate() {}
    /// The view is about to lose them: the place to save its settings.
    virtual void OnDestroy() {}

    /// The document has new contents. By default an OnUpdate without a hint.
    virtual void OnInitialUpdate();
    /// The document has changed. By default everything is drawn again.
    virtual void OnUpdate(CView* sender, const std::any& hint);
    /// The view has become, or has ceased to be, the active one of its frame. By default it takes the focus.
    virtual void OnActivateView(bool activate);

    /// Draws the invalid region into a context that OnPrepareDC has set up.
    virtual void OnDraw(CDC& dc) = 0;

    void OnPaint(CDC& dc) override;
    [[nodiscard]] Route CommandRoute() override;

private:
    void Attach(CDocument& document);
    void Detach();

    CDocument* m_document = nullptr;
};

} // namespace kvx
