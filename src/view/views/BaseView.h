#pragma once

#include "doc/PageView.h"
#include "platform/docview/ScrollView.h"
#include "platform/window/MessageBox.h"
#include "res/Settings.h"
#include "res/StringId.h"
#include "support/ViewCodes.h"
#include "view/views/Zoom.h"

namespace kvx {

class CAnnot;
class CBaseDoc;

/// The scroll view of every editor: it shows the current page at one of the zoom codes, maps between page and client
/// coordinates and keeps the display settings of its kind of view.
///
/// Page coordinates are page pixels from the page's top-left corner; client coordinates are device pixels of the
/// view. The mapping that OnPrepareDC sets up carries the zoom but not the scroll position: who draws or hit-tests
/// sets the window origin to the scroll position in page units (see GetLogicalMouseCoords).
class CBaseView : public CScrollView, public IPageView {
    Q_OBJECT

public:
    ~CBaseView() override;

    /// The document if it is one of the editors' documents with pages; null for any other.
    [[nodiscard]] CBaseDoc* GetPageDocument() const;

    // Zoom

    [[nodiscard]] ZoomCode GetResolution() const { return m_nResolution; }
    /// Changes the code and nothing else.
    void SetResolution(ZoomCode code) { m_nResolution = code; }
    [[nodiscard]] const CRect& GetZoomRect() const { return m_rectZoom; }
    void SetZoomRect(const CRect& rect) { m_rectZoom = rect; }
    [[nodiscard]] unsigned GetCustomZoomPerCent() const { return m_nCustomZoomPerCent; }
    void SetCustomZoomPerCent(unsigned percent) { m_nCustomZoomPerCent = percent; }
    [[nodiscard]] int GetZoomDepth() const { return m_zoomStack.Depth(); }
    /// Keeps the zoom rectangle for the way back.
    void PushZoomLevel() { m_zoomStack.Push(m_rectZoom); }
    /// Goes back to the zoom rectangle before.
    void PopZoomLevel() { m_rectZoom = m_zoomStack.Pop(); }

    // Display

    [[nodiscard]] bool IsAnnot() const { return m_bAnnot; }
    [[nodiscard]] bool AnnotationIsVisible() const { return m_bAnnot; }
    [[nodiscard]] bool GetInverted() const { return m_bInverted; }
    [[nodiscard]] bool GetAlias() const { return m_bAlias; }
    [[nodiscard]] bool GetReproducible() const { return m_bReproducible; }
    void SetReproducible(bool reproducible) { m_bReproducible = reproducible; }
    [[nodiscard]] bool GetGridVisible() const { return m_bGridVisible; }
    [[nodiscard]] bool GetGridActive() const { return m_bGridActive; }
    /// In page units: cx across, cy down.
    [[nodiscard]] CSize GetGridSize() const { return m_sizeGrid; }
    [[nodiscard]] bool GetFastGraphics() const { return m_bFastGraphics; }
    [[nodiscard]] bool GetShowGraphics() const { return m_bShowGraphics; }
    /// What annotations are drawn with: 1 while fast display is off, 2 while graphics are hidden.
    [[nodiscard]] unsigned GetDisplayFlags() const { return m_dwDisplayFlags; }
    void ResetDisplayFlags();
    /// The page's size in client pixels, as the scroll sizes last took it.
    [[nodiscard]] CSize GetImageDisplaySize() const { return m_sizeImageDisplay; }

    [[nodiscard]] IniSection GetIniSection() const { return m_nIniSection; }
    [[nodiscard]] IniSection GetDefaultIniSection() const { return m_nDefaultIniSection; }

    // Mapping

    /// The window extents of the current code for a viewport of that size and a zoom rectangle.
    [[nodiscard]] virtual CSize CalculateExtents(CSize viewport, const CRect& zoomRect) const;
    /// Sets up the screen mapping; leaves the context alone while the client area is empty.
    virtual void SetupWindowDC(CDC& dc) const;
    /// Window origin at (0, 0), then the screen mapping.
    void OnPrepareDC(CDC& dc) override;
    /// The window extents in left and top, the client size in right and bottom: what the text controls scale by.
    [[nodiscard]] CRect SetupEditExtents() const;

    /// Page to client units, without the scroll position. A rectangle comes back normalised.
    [[nodiscard]] CRect DocToClient(const CRect& rect);
    [[nodiscard]] CSize DocToClient(CSize size);
    [[nodiscard]] CPoint DocToClient(CPoint point);
    /// Client to page units, without the scroll position. A rectangle keeps its orientation.
    [[nodiscard]] CRect ClientToDoc(const CRect& rect);
    [[nodiscard]] CSize ClientToDoc(CSize size);
    [[nodiscard]] CPoint ClientToDoc(CPoint point);
    /// The page point under a client point. `dc` keeps the mapping, the scroll position included.
    [[nodiscard]] CPoint GetLogicalMouseCoords(CDC& dc, CPoint point);

    // Scrolling

    /// The frame's bars, when it is an editor's frame.
    [[nodiscard]] QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override;
    bool OnScroll(Qt::Orientation axis, ScrollCode code, int position = 0) override;
    /// Where a client point lies off the client area: 1 left, 2 right, 4 above, 8 below; 0 inside.
    [[nodiscard]] unsigned IsPointVisible(CPoint point) const;
    /// Scrolls just far enough to show the point. Returns whether it scrolled.
    bool ScrollIfOffScreen(CPoint point);

    /// Fills the frame's page tabs and selects that of the current page.
    void SetPageAttr(int pageCount, int currentPage, CSize pageSize) override;

    // Drawing and updates

    /// Has an object's place repainted, with room for its handles. Null is ignored.
    void InvalObj(const CAnnot* object);
    /// The same for the place that it had before it was moved or resized.
    void InvalOrigObj(const CAnnot* object);
    /// Moves a page point to the nearest grid point, while snapping is on and annotations are shown.
    void SnapPoint(CPoint& point) const;
    /// Asks the frame for the grid's property sheet.
    void OnSetupGrid();

    /// A message over the view; the caption is the product's name without one of its own.
    BoxAnswer ViewMessageBox(StringId text, StringId caption = {}, BoxStyle style = {});

protected:
    CBaseView(IniSection section, IniSection defaultSection);

    virtual void LoadViewIniSettings();
    virtual void SaveViewIniSettings();
    /// Windows that follow the view, such as the miniature, are brought up to date.
    virtual void UpdateRelatedWindows() {}
    /// The size of the current page, in page units; (0, 0) while there is nothing to show.
    [[nodiscard]] virtual CSize GetDocSize() const;

    /// The page size in client pixels becomes the scroll size.
    void OnSize(CSize size) override;
    /// The page, the margins beside it, the guides, the grid and the annotations with the selection's handles.
    void OnDraw(CDC& dc) override;
    /// Takes an UpdateHint.
    void OnUpdate(CView* sender, const std::any& hint) override;
    /// Both take a context whose window origin is at the scroll position and the page's clip box.
    void DrawGrid(CDC& dc, const CRect& pageClip);
    void DrawReproducible(CDC& dc, const CRect& pageClip);
    /// The scroll sizes come with the first update and the first size.
    void OnInitialUpdate() override {}
    /// Saves the settings, once, while the view still has its document.
    void OnDestroy() override;
    /// The arrows scroll by a line, Page Up and Page Down by a page, Home and End to the page's corners.
    bool OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;

    // The zoom commands, and the steps of Zoom In and Zoom Out.
    void OnView100() { SetZoomCode(ZoomCode::Full); }
    void OnView50() { SetZoomCode(ZoomCode::Half); }
    void OnView25() { SetZoomCode(ZoomCode::Quarter); }
    void OnViewFitinwindow() { SetZoomCode(ZoomCode::WholePage); }
    void OnViewFitsides() { SetZoomCode(ZoomCode::PageWidth); }
    /// Shows what is in sight as a zoom rectangle, so that the user can drag a smaller one.
    void OnViewZoomin();
    void OnViewMagminus();
    void OnViewMagplus();
    [[nodiscard]] bool CanZoomCloser(bool apply);
    [[nodiscard]] bool CanZoomOut(bool apply);

    /// The scroll sizes follow the page at the current zoom. Without a page they stay, or with `always` take one unit.
    void UpdateScrollSizes(bool always = false);
    /// The grid, the current page's objects and the selection's handles, for a context whose window origin is at the
    /// scroll position in page units.
    void DrawAnnotationLayer(CDC& dc, const CRect& pageClip);
    /// Whether there is a page to show: a document of another kind counts as one.
    [[nodiscard]] bool HasPage() const;

    void SetAnnotationVisible(bool visible) { m_bAnnot = visible; }
    void SetInverted(bool inverted) { m_bInverted = inverted; }
    void SetAlias(bool alias) { m_bAlias = alias; }

private:
    void MapZoomCommands();
    void MapDisplayCommands();
    void ToggleDisplay(bool& flag);
    void DrawMargins(CDC& dc, CSize page, CPoint scrolled);
    void InvalidatePageRect(const CRect& rect);
    void SetZoomCode(ZoomCode code);
    /// The page's width and the client's, for the zoom steps.
    [[nodiscard]] std::pair<int, int> StepWidths() const;

    ZoomCode m_nResolution = ZoomCode::PageWidth;
    CSize m_sizeImageDisplay;
    CZoomStack m_zoomStack;
    CRect m_rectZoom;
    unsigned m_nCustomZoomPerCent = 0;
    bool m_bInverted = false;
    bool m_bAlias = false;
    bool m_bReproducible = false;
    bool m_bAnnot = false;
    bool m_bGridVisible = false;
    CSize m_sizeGrid{20, 20};
    bool m_bGridActive = false;
    bool m_bFastGraphics = true;
    bool m_bShowGraphics = true;
    unsigned m_dwDisplayFlags = 0;
    IniSection m_nIniSection;
    IniSection m_nDefaultIniSection;
    bool m_settingsSaved = false;
};

} // namespace kvx
