#pragma once

#include "annot/AnnotTypes.h"
#include "platform/Geometry.h"
#include "res/Cursors.h"
#include "support/AttributeCodes.h"

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <memory>

class QWidget;

namespace kvx {

class CDC;
class IAnnotDocument;
class IAnnotView;

/// Constructor arguments that leave the code at its default.
inline constexpr LineCode KeepDefaultLine{255};
inline constexpr Border KeepDefaultBorder{254};
inline constexpr Shade KeepDefaultShade{253};

/// The base of everything that is drawn on a page above its image. Coordinates are page units: pixels of the fax.
///
/// An object lives as long as a CAnnotList holds it, so make it with CAnnotList::Emplace or std::make_shared. Setters
/// only store; they neither repaint nor mark the document modified.
class CAnnot : public std::enable_shared_from_this<CAnnot> {
public:
    explicit CAnnot(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                    Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);
    CAnnot(const CAnnot&) = delete;
    CAnnot& operator=(const CAnnot&) = delete;
    virtual ~CAnnot() = default;

    [[nodiscard]] virtual AnnotType GetType() const { return AnnotType::Line; }

    // Document

    [[nodiscard]] IAnnotDocument* GetDocument() const { return m_document; }
    /// A group hands the document on to its members.
    virtual void SetDocument(IAnnotDocument* document) { m_document = document; }
    /// Has the views of the document, if there is one, repaint the object.
    void Invalidate() const;
    /// Tells the document, if there is one, that the user has changed the object.
    void NotifyModified() const;

    // Attributes

    [[nodiscard]] LineCode GetLine() const { return m_line; }
    void SetLine(LineCode line) { m_line = line; }
    /// The code of the pen that draws the outline: on a cover, the black counterpart of the line code.
    [[nodiscard]] LineCode GetPenCode() const;
    [[nodiscard]] Shade GetShade() const { return m_shade; }
    void SetShade(Shade shade) { m_shade = shade; }
    [[nodiscard]] Border GetBorder() const { return m_border; }
    void SetBorder(Border border) { m_border = border; }
    /// A set of BorderSide bits.
    [[nodiscard]] std::uint8_t GetBorderSides() const { return m_borderSides; }
    void SetBorderSides(std::uint8_t sides) { m_borderSides = sides; }
    [[nodiscard]] const Shadow& GetShadow() const { return m_shadow; }
    void SetShadow(const Shadow& shadow) { m_shadow = shadow; }
    /// Only lines keep an arrow code.
    [[nodiscard]] virtual Arrow GetArrow() const { return Arrow::None; }
    virtual void SetArrow(Arrow) {}
    /// Only graphics keep a scaling code.
    [[nodiscard]] virtual Scaling GetScaling() const { return Scaling::None; }
    virtual void SetScaling(Scaling) {}

    /// Each kind sets its flags in its constructor. They say what to offer the user, never what class an object is.
    [[nodiscard]] const AllowFlags& GetAllowFlags() const { return m_allow; }
    void SetAllowFlags(const AllowFlags& flags) { m_allow = flags; }
    [[nodiscard]] bool CanHaveBorder() const { return m_allow.border; }
    [[nodiscard]] bool CanHaveArrows() const { return m_allow.arrows; }
    [[nodiscard]] bool CanHaveText() const { return m_allow.text; }

    // State

    [[nodiscard]] EditState GetEditState() const { return m_editState; }
    void SetEditState(EditState state) { m_editState = state; }
    [[nodiscard]] bool IsChanged() const { return m_editState == EditState::Moved || m_rect != m_origRect; }
    [[nodiscard]] bool IsPending() const { return m_editState != EditState::Unchanged; }
    [[nodiscard]] bool IsLocked() const { return m_editState == EditState::Locked; }
    [[nodiscard]] bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// Whether others were selected too when the object's context menu was last opened.
    [[nodiscard]] bool IsOneOfSeveral() const { return m_oneOfSeveral; }
    void SetOneOfSeveral(bool several) { m_oneOfSeveral = several; }

    // Place

    /// A line runs from the top left of this rectangle to its bottom right, whichever way that is.
    [[nodiscard]] const CRect& GetRect() const { return m_rect; }
    /// Sets the rectangle alone. Offset moves points and group members along.
    void SetPosition(const CRect& rect) { m_rect = rect; }
    void SetRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }
    [[nodiscard]] CPoint GetCenter() const { return m_rect.Center(); }
    virtual void Offset(CSize by) { m_rect += by; }
    void MoveCenterTo(CPoint center) { Offset(center - GetCenter()); }
    /// Whether the object, moved `by`, would stay clear of the page's edges.
    [[nodiscard]] bool FitsInPage(CSize by, CSize page) const;
    virtual void Normalize() { m_rect = m_rect.Normalized(); }
    /// Derives the rectangle from the object's points, if it has any.
    virtual void RecalcBounds() {}
    /// Follows the page when that is turned. Text and graphics stay upright.
    virtual void Rotate(const PageTurn& turn);

    /// The rectangle from before the last move or resize.
    [[nodiscard]] const CRect& GetOrigRect() const { return m_origRect; }
    void SetOrigRect(const CRect& rect) { m_origRect = rect; }
    /// Remembers the object's place and shape before a move or resize.
    virtual void SaveOrigRect() { m_origRect = m_rect; }
    /// Brings back the remembered place and shape.
    virtual void RestoreOrigRect() { m_rect = m_origRect; }

    // Hit tests

    [[nodiscard]] virtual bool HitTest(CPoint point) const { return GetHitRect().Contains(point); }
    [[nodiscard]] bool Intersects(const CRect& rect) const { return GetHitRect().Intersects(rect); }
    /// Tests the rectangle as it is stored.
    [[nodiscard]] bool PtInRect(CPoint point) const { return m_rect.Contains(point); }

    // Handles are numbered from 1: clockwise from the top left corner of a box.

    [[nodiscard]] virtual int GetHandleCount() const;
    [[nodiscard]] virtual CPoint GetHandle(int handle) const;
    [[nodiscard]] virtual CursorId GetHandleCursor(int handle) const;
    /// The area in which a click takes the handle.
    [[nodiscard]] CRect GetHandleRect(int handle, CSize handleSize) const;
    /// The first handle at a page point, or 0.
    [[nodiscard]] virtual int HitTestHandle(CPoint point, IAnnotView& view) const;
    /// One step of dragging a handle: reshapes the object and moves its XOR track in the view. The track is taken
    /// to be showing, so draw it once before the first step.
    virtual void MoveHandleTo(int handle, CPoint point, IAnnotView& view);
    /// Where a handle goes instead of `point` while Shift is held: boxes stay square.
    [[nodiscard]] virtual CPoint ConstrainHandle(int handle, CPoint point) const;

    // Drawing. Every operation leaves the context's tools and modes as it found them.

    /// `window` is the window being painted; null for a printer, a bitmap or a scaled copy.
    virtual void Draw(CDC& /*dc*/, const QWidget* /*window*/, DrawFlags /*flags*/) const {}
    /// Inverts the handles, so that a second call removes them.
    virtual void DrawHandles(CDC& dc, CSize handleSize) const;
    /// The outline shown while the object is dragged. A second call removes it.
    virtual void DrawXorOutline(CDC& dc) const;
    /// The outline shown while a handle is dragged.
    virtual void DrawXorTrack(CDC& dc) const { DrawXorOutline(dc); }
    /// How far a thick pen, arrowheads or a shadow may reach beyond the rectangle.
    [[nodiscard]] virtual int GetDrawMargin() const;
    /// The area that Draw may paint, now and before the last move or resize.
    [[nodiscard]] CRect GetDrawBounds() const;
    [[nodiscard]] CRect GetOrigDrawBounds() const;

    // Commands

    /// Answers a double click: opens the property sheet of the selection.
    virtual void EditProperties(IAnnotView& view, Qt::KeyboardModifiers keys);
    /// Brings content that comes from a linked file up to date, after the page has been loaded.
    virtual void RefreshLink() {}

protected:
    /// The rectangle normalised, and widened by a unit each way where it has no width or no height.
    [[nodiscard]] CRect GetHitRect() const;
    /// Reshapes the object so that the handle lies at the point.
    virtual void SetHandle(int handle, CPoint point);
    /// The index of the page that the property sheet opens on.
    [[nodiscard]] virtual int GetPropertyStartPage() const { return 0; }

    AllowFlags m_allow{.border = true, .shade = true, .line = true, .arrows = true, .effects = true};

private:
    CRect m_rect;
    CRect m_origRect;
    IAnnotDocument* m_document = nullptr;
    LineCode m_line{};
    Shade m_shade{};
    Border m_border{};
    std::uint8_t m_borderSides = BorderSide::All;
    Shadow m_shadow;
    EditState m_editState = EditState::Unchanged;
    bool m_visible = true;
    bool m_oneOfSeveral = false;
};

using AnnotPtr = std::shared_ptr<CAnnot>;

/// Half the size of a handle, three screen pixels each way, in the logical units of a context.
[[nodiscard]] CSize GetHandleSize(const CDC& dc);

} // namespace kvx
