#pragma once

#include "annot/AnnotList.h"
#include "annot/AnnotTypes.h"
#include "annot/AnnotView.h"
#include "doc/DrawShape.h"
#include "doc/PageView.h"
#include "platform/docview/ScrollView.h"
#include "platform/window/MessageBox.h"
#include "print/PrintableView.h"
#include "res/Settings.h"
#include "res/StringId.h"
#include "support/ViewCodes.h"
#include "view/views/Zoom.h"

class QMimeData;

namespace kvx {

class CBaseDoc;
class CBasePage;
enum class PageKind;

/// The scroll view of every editor: it shows the current page of a CBaseDoc at a zoom code, maps between page units
/// and client pixels, draws the annotation layer with its grid and guides, and keeps its display settings.
///
/// Its context from OnPrepareDC has page units as logical units: the window extents carry the zoom and the viewport
/// origin the scroll position, so drawing needs no origin of its own and a scrolled picture equals a repainted one.
class CBaseView : public CScrollView, public IPageView, public IAnnotView, public IPrintableView {
    Q_OBJECT

public:
    /// Spacing of the grid when none, or one below 2, is stored.
    static constexpr int DefaultGridSpacing = 20;
    /// The width of the area that a copier reproduces, centred on the page.
    static constexpr int ReproducibleWidth = 1574;

    ~CBaseView() override;

    [[nodiscard]] CBaseDoc* GetDocument() const;

    [[nodiscard]] ZoomCode GetResolution() const { return m_nResolution; }
    /// Changes nothing else.
    void SetResolution(ZoomCode code) { m_nResolution = code; }
    [[nodiscard]] const CRect& GetZoomRect() const { return m_rectZoom; }
    void SetZoomRect(const CRect& rect) { m_rectZoom = rect; }
    [[nodiscard]] unsigned GetCustomZoomPerCent() const { return m_nCustomZoomPerCent; }
    void SetCustomZoomPerCent(unsigned percent) { m_nCustomZoomPerCent = percent; }
    [[nodiscard]] int GetZoomDepth() const { return m_zoomStack.Depth(); }
    /// Whether the annotation layer is shown and edited.
    [[nodiscard]] bool IsAnnot() const { return m_bAnnot; }
    /// The document's current page, or null.
    [[nodiscard]] CBasePage* CurrentPage() const;
    [[nodiscard]] CSize GetImageDisplaySize() const { return m_sizeImageDisplay; }
    [[nodiscard]] bool GetInverted() const { return m_bInverted; }
    [[nodiscard]] bool GetAlias() const { return m_bAlias; }
    void SetReproducible(bool shown) { m_bReproducible = shown; }
    /// Whether the guides of the area that a copier reproduces are drawn.
    [[nodiscard]] bool IsReproducible() const { return m_bReproducible; }
    [[nodiscard]] bool IsGridVisible() const { return m_bGridVisible; }
    [[nodiscard]] bool IsGridActive() const { return m_bGridActive; }
    [[nodiscard]] CSize GetGridSize() const { return m_sizeGrid; }
    void SetGrid(CSize spacing, bool visible, bool active);
    [[nodiscard]] IniSection GetIniSection() const { return m_nIniSection; }
    [[nodiscard]] IniSection GetDefaultIniSection() const { return m_nDefaultIniSection; }

    // Zoom

    /// Whether there is a step closer, or further out, from the present code; with `apply` it is taken.
    bool CanZoomCloser(bool apply);
    bool CanZoomOut(bool apply);
    /// The zoom tool keeps the rectangle that it leaves, so that zooming closer can go back to it.
    void PushZoomLevel();
    void PopZoomLevel();

    /// The window extents of the screen mapping for a viewport of `viewport` pixels.
    [[nodiscard]] virtual CSize CalculateExtents(CSize viewport, const CRect& zoomRect) const;
    /// Gives the context the zoom's scale, without the scroll position. An empty client area leaves it as it is.
    virtual void SetupWindowDC(CDC& dc) const;
    /// The zoom's scale and the scroll position: page units from here on.
    void OnPrepareDC(CDC& dc) override;

    // Page units and client pixels, by the scale alone. A rectangle on its way to the client is normalised.
    [[nodiscard]] CRect DocToClient(const CRect& rect) const;
    [[nodiscard]] CSize DocToClient(CSize size) const;
    [[nodiscard]] CPoint DocToClient(CPoint point) const;
    [[nodiscard]] CRect ClientToDoc(const CRect& rect) const;
    [[nodiscard]] CSize ClientToDoc(CSize size) const;
    [[nodiscard]] CPoint ClientToDoc(CPoint point) const;
    /// The page point under a client point, the scroll position included.
    [[nodiscard]] CPoint GetLogicalMouseCoords(CPoint clientPoint) const;
    /// The scroll position in page units.
    [[nodiscard]] CPoint ScrollPositionInPage() const;

    // Scrolling

    /// Where the point lies outside the client area: 1 left, 2 right, 4 above, 8 below; 0 inside.
    [[nodiscard]] unsigned IsPointVisible(CPoint clientPoint) const;
    bool OnScroll(Qt::Orientation axis, ScrollCode code, int position = 0) override;
    [[nodiscard]] QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override;

    /// Shows a module string over the view; a caption of 0 is the product's name.
    BoxAnswer ViewMessageBox(StringId text, StringId caption, const BoxStyle& style);

    // Display

    void DrawGrid(CDC& dc) const;
    /// Has the frame open the sheet of the grid's settings.
    void OnSetupGrid();
    void DrawReproducible(CDC& dc) const;
    /// The windows that follow the view's zoom and position, such as a miniature.
    virtual void UpdateRelatedWindows() {}
    /// The zoom has changed by a command.
    virtual void ViewSelChanged(ZoomCode code);
    /// Makes the shape current for every view of the module.
    virtual void OnTool(DrawShape shape);

    // Drawing tools
    /// Makes Select current and keeps the selection.
    void OnToolsSelect();
    /// Asks for a stamp and, given one, takes the stamp tool with its picture.
    void OnToolsStamp();
    /// Remembers where the pointer holds an object that starts moving; both in client pixels.
    void SaveCursorOffset(const CRect& rcObject, CPoint point);
    /// The page point at which the pointer holds the object, once what the drag has uncovered is painted.
    CPoint ResetMousePosition(const CAnnot& object);

    // Editing the layer of the current page

    /// Tells the frame's status bar what is selected on the current page: nothing, one object and its rectangle, or
    /// several and the rectangle around them all.
    void ShowSelectionStatus();
    /// The grouping command reads Ungroup while a group is selected alone.
    virtual void ModifyMenuOnSelection();
    void OnMakeGroup();
    void OnLayout(AlignMode mode);
    /// Delete and Copy of a page's objects, or of the text of the box being edited.
    void OnEditClearAnnot(CBaseDoc& document, CBasePage& page);
    /// True when the objects went to the clipboard.
    bool OnEditCopyAnnot(CBaseDoc& document, CBasePage& page);
    void OnEditPaste();
    void OnEditUndo();
    /// Puts the start of a text file into the selected text box, at its caret.
    void OnEditPasteTextFile();
    /// Puts the clipboard's picture on the page as a pasted bitmap, which is saved with it.
    void OnEditPasteBitmap();
    /// Adds the objects of an archive to the page, selected, as edits that Undo takes back. False when the data holds
    /// none or is damaged; nothing is added then.
    bool PasteOurAnnotation(const QMimeData& data, CBasePage& page);
    /// Makes a picture object from the data at `point`, or at the initial place, linked or embedded.
    bool DoPasteItem(bool link, const QMimeData& data, const CPoint* point);

    /// Where a new picture object goes, in page units.
    [[nodiscard]] CRect GetInitialPosition() const;
    void OnInsertObject();
    void OnPasteSpecial();
    void OnEditLinks();

    // The fill-in order mode, in which clicks on fill boxes number them

    [[nodiscard]] bool IsTabOrder() const { return m_bTabOrder; }
    void OnLayoutTabOrder();
    /// Asks what part of the page to check and checks it in the Spelling dialog.
    void OnAnnotationSpelling();
    /// A press in the mode, in client pixels.
    void OnLButtonDownHitTest(CPoint point);
    /// Gives the clicked box the next number by exchanging it with the box that holds it.
    void RplaceTabs(const CAnnot& clicked);

    // Format
    void OnFormatObject();
    /// The Font or Effects page alone, for the first selected object.
    void OnFormatPage(PageKind kind);

    // IPageView
    void SetPageAttr(int pageCount, int currentPage, CSize pageSize) override;
    /// Ends a shape in progress, as it stands.
    void FinishEdits() override { EndToolDrawing(); }
    void LeaveTabOrderMode() override;

    // IAnnotView
    [[nodiscard]] QWidget* GetPageWindow() override { return this; }
    void WithPageDC(const std::function<void(CDC&)>& use) override;
    void InvalObj(const CAnnot* object) override;
    void InvalOrigObj(const CAnnot* object) override;
    void PaintNow() override { UpdateWindow(); }
    void SnapPoint(CPoint& point) const override;
    bool ScrollIfOffScreen(CPoint clientPoint) override;
    void ScrollPageBy(CSize pixels) override;
    [[nodiscard]] CRect SetupEditExtents() const override;
    void OnRtfChange() override;
    bool OnFieldTab(bool /*backwards*/) override { return false; }
    void OnTextDeselected() override;
    void OnSelectionEmptied() override;
    void ShowObjectProperties(int startPage) override;
    void ShowObjectMenu(const CAnnot& object, const AllowFlags& allowed, CPoint clientPoint) override;

    // IPrintableView (BaseViewPrint.cpp): the usual preparation, nothing at the beginning and end of a run, the
    // screen's scale without the scroll position for a sheet, which draws nothing of itself.
    [[nodiscard]] bool OnPreparePrinting(CPrintInfo& info) override;
    void OnBeginPrinting(CDC&, CPrintInfo&) override {}
    void OnPrepareDC(CDC& dc, CPrintInfo& info) override;
    void OnPrint(CDC&, CPrintInfo&) override {}
    void OnEndPrinting(CDC&, CPrintInfo&) override {}
    void OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview) override;

    /// Shows the document's sheets as they will be printed, in the place of this view.
    virtual void OnFilePrintPreview();

protected:
    CBaseView(IniSection ownSection, IniSection defaultsSection);

    /// Sets the fields to their first values, then reads the settings.
    void Init();
    virtual void LoadViewIniSettings();
    virtual void SaveViewIniSettings() const;
    void ResetDisplayFlags();

    /// Whether the document has a page that can be edited.
    [[nodiscard]] bool HasPage() const;
    [[nodiscard]] CSize DocSize() const;
    /// The document's size in client pixels at the present zoom.
    [[nodiscard]] CSize DisplaySize() const;
    /// Sets the scroll sizes to the page's display size, remembering it.
    void ResetScrollSizes();

    void OnDestroy() override;
    void OnSize(CSize size) override;
    void OnDraw(CDC& dc) override;
    void OnUpdate(CView* sender, const std::any& hint) override;
    bool OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonDown(MouseKeys keys, CPoint point) override;
    void OnLButtonUp(MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(MouseKeys keys, CPoint point) override;
    void OnMouseMove(MouseKeys keys, CPoint point) override;
    void OnRButtonDown(MouseKeys keys, CPoint point) override;
    void OnKillFocus() override;
    /// The menu of zoom and display choices.
    void OnRButtonDefault(MouseKeys keys, CPoint point, CBaseDoc* document);
    /// The menu of what can be done with the selected area of the image.
    void OnRButtonBitBox(MouseKeys keys, CPoint point);

    // Pictures dragged from other programs; files that are not a single picture go on to the frame to be opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    /// Draws the annotation layer of the current page, with its grid, into a context in page units.
    void DrawAnnotations(CDC& dc, const CRect& clip);
    void InvalidatePageRect(CRect pageRect);

    // Commands
    void OnView100() { SetZoomCode(ZoomCode::Full); }
    void OnView50() { SetZoomCode(ZoomCode::Half); }
    void OnView25() { SetZoomCode(ZoomCode::Quarter); }
    void OnViewFitinwindow() { SetZoomCode(ZoomCode::WholePage); }
    void OnViewFitsides() { SetZoomCode(ZoomCode::PageWidth); }
    /// Empties the zoom rectangle and its stack, and leaves the zoom tool.
    void SetZoomCode(ZoomCode code);
    void OnViewZoomin();
    void OnViewMagplus();
    void OnViewMagminus();
    void OnViewShowGrid();
    void OnLayoutSnapToGrid();
    void OnViewShowGraphics();
    void OnViewFastDisplay();
    void OnFileClose();

    bool m_bInverted = false;
    bool m_bAlias = false;
    bool m_bAnnot = false;

private:
    void MapZoomCommands();
    void MapDisplayCommands();
    void MapToolCommands();
    void MapEditCommands();
    void MapClipboardCommands();
    void MapTabOrderCommands();
    void MapFormatCommands();
    void MapPictureCommands();
    void MapPrintPreviewCommands();
    void MapSpellingCommands();
    /// Puts a picture object made elsewhere on the page, selected, as an edit that Undo takes back.
    void AddPictureObject(const std::shared_ptr<CAnnot>& object);
    /// The selection of the current page when the objects may be edited: not in the fill-in order mode.
    [[nodiscard]] CAnnotList* EditableSelection() const;
    void OnInvalidateAllTabs();
    void DropTabOrder();
    template <class Operation>
    void RouteToTool(Operation operation, MouseKeys keys, CPoint point);
    /// Ends what a tool is in the middle of, such as a polygon between its clicks.
    void EndToolDrawing();

    ZoomCode m_nResolution = ZoomCode::PageWidth;
    CSize m_sizeImageDisplay{0, 0};
    CZoomStack m_zoomStack;
    CRect m_rectZoom{0, 0, 0, 0};
    unsigned m_nCustomZoomPerCent = 0;
    bool m_bReproducible = false;
    bool m_bGridVisible = false;
    CSize m_sizeGrid{DefaultGridSpacing, DefaultGridSpacing};
    bool m_bGridActive = false;
    bool m_bFastGraphics = true;
    bool m_bShowGraphics = true;
    DrawFlags m_displayFlags;
    IniSection m_nIniSection;
    IniSection m_nDefaultIniSection;
    bool m_settingsSaved = false;
    CSize m_ptCursorOffset{0, 0};
    bool m_bTabOrder = false;
    std::weak_ptr<const CAnnot> m_currentTab;
    int m_nTabOrdinal = 0;
};

} // namespace kvx
