#pragma once

#include "annot/Annot.h"
#include "pagefile/AnnotLayer.h"
#include "pagefile/PageResult.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvx {

class CBaseFile;
class CCVPFile;
class CFillBox;
class CRtfCtl;
class CTextBox;

/// The layout commands. The object selected last is the one that the others follow.
enum class AlignMode {
    Left = 1,
    Right,
    Top,
    Bottom,
    SameWidth,
    SameHeight,
    SameSize,
    SpaceAcross,
    SpaceDown,
    Center,
};

/// In an AttributeSummary: no object has the attribute, or the objects differ in it.
template <class Code>
inline constexpr Code NoneSeen{254};
template <class Code>
inline constexpr Code Mixed{255};

/// The codes that all objects of a list share.
struct AttributeSummary {
    LineCode line = NoneSeen<LineCode>;
    Arrow arrow = NoneSeen<Arrow>;
    Border border = NoneSeen<Border>;
    Scaling scaling = NoneSeen<Scaling>;
    Shade shade = NoneSeen<Shade>;
};

/// Annotation objects in drawing order, the tail on top: a page's layer, its selection, or the members of a group.
///
/// Lists share their objects. An object lives until the last list lets go of it, so a selection is simply a second
/// list of some of the layer's objects, and can never point at one that is gone. Whoever must keep an object across
/// events without keeping it alive holds its weak_from_this().
///
/// The editing operations report each object that they change to its document (CAnnot::NotifyModified).
class CAnnotList final : public IAnnotLayer {
public:
    explicit CAnnotList(IAnnotDocument* document = nullptr) : m_document(document) {}
    CAnnotList(CAnnotList&&) = default;
    CAnnotList& operator=(CAnnotList&&) = default;
    ~CAnnotList() override = default;

    /// The document for the objects that the list loads or adopts.
    [[nodiscard]] IAnnotDocument* GetDocument() const { return m_document; }
    void SetDocument(IAnnotDocument* document) { m_document = document; }
    /// Gives the list's document to every object, group members included.
    void PropagateDocument();

    // Contents

    [[nodiscard]] auto begin() const { return m_objects.begin(); }
    [[nodiscard]] auto end() const { return m_objects.end(); }
    [[nodiscard]] int GetCount() const override { return static_cast<int>(m_objects.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_objects.empty(); }
    [[nodiscard]] CAnnot& GetAt(int index) const { return *m_objects.at(static_cast<std::size_t>(index)); }
    /// Null for an empty list.
    [[nodiscard]] CAnnot* GetHead() const { return IsEmpty() ? nullptr : m_objects.front().get(); }
    [[nodiscard]] CAnnot* GetTail() const { return IsEmpty() ? nullptr : m_objects.back().get(); }
    /// -1 when the list doesn't hold the object.
    [[nodiscard]] int IndexOf(const CAnnot& object) const;
    [[nodiscard]] bool Contains(const CAnnot& object) const { return IndexOf(object) >= 0; }

    /// Makes an object at the tail.
    template <class Kind, class... Arguments>
    Kind& Emplace(Arguments&&... arguments)
    {
        AddTail(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
        return static_cast<Kind&>(*m_objects.back());
    }
    void AddTail(AnnotPtr object) { m_objects.push_back(std::move(object)); }
    /// Shares an object of another list.
    void AddTail(CAnnot& object) { AddTail(object.shared_from_this()); }
    /// Shares all objects of another list, or only its unlocked ones.
    void AddAllTo(CAnnotList& other) const;
    void AddUnlockedTo(CAnnotList& other) const;
    /// Empties the other list first.
    void CopyUnlockedTo(CAnnotList& other) const;

    /// Takes the object out and returns it; null if the list didn't hold it.
    AnnotPtr Remove(const CAnnot& object);
    /// Takes out the objects that the other list holds.
    void RemoveListed(const CAnnotList& other);
    void RemoveAll();

    /// Puts an object on top of the others, or below them. False if the list doesn't hold it.
    bool MoveToTail(const CAnnot& object);
    bool MoveToHead(const CAnnot& object);
    void Exchange(int index, int otherIndex);

    // Records. The readers take the current page of a fax file or a cover, and open a closed file for the while.
    // Covers store line codes 3 lower than objects hold them; both directions allow for that by themselves.

    /// Appends the page's objects. False when the records cannot be read or are damaged; the objects before the damage
    /// stay. Follow it with UpdateOleItemExtents().
    [[nodiscard]] bool LoadRecords(CBaseFile& file);
    /// Appends only the text boxes, the fill boxes and, with all their members, the groups. Returns whether there was
    /// such a box outside the groups.
    [[nodiscard]] bool LoadTextRecords(CBaseFile& file, bool fillBoxesOnly = false);
    [[nodiscard]] bool LoadFillBoxRecords(CBaseFile& file) { return LoadTextRecords(file, true); }
    /// These two build no objects, and look into groups.
    [[nodiscard]] static int CountFillFields(CBaseFile& file);
    [[nodiscard]] static bool FileHasFieldTokens(CBaseFile& file);

    /// Writes the records of a fax page at the file's position. Also fails when an object cannot be stored whole.
    [[nodiscard]] bool SaveRecords(CFile& file) const override;
    /// Makes the cover's file anew, or the one at `target`: header, records and icon, all or nothing. The description
    /// and the host's fields come from the file object's header. Gives Ok, SaveCreateFailed or WriteFailed.
    PageResult SaveCover(CCVPFile& file, CSize page, const QString& target = {}) const;

    // Queries. None of them looks into groups.

    /// The objects of a class or of one derived from it, in order.
    template <class Kind>
    [[nodiscard]] std::vector<Kind*> FindAllKindOf() const
    {
        std::vector<Kind*> found;
        for (const AnnotPtr& object : m_objects) {
            if (auto* match = dynamic_cast<Kind*>(object.get()))
                found.push_back(match);
        }
        return found;
    }
    template <class Kind>
    [[nodiscard]] Kind* FindFirstKindOf() const
    {
        const auto found = std::find_if(begin(), end(), IsKindOf<Kind>);
        return found == end() ? nullptr : static_cast<Kind*>(found->get());
    }
    template <class Kind>
    [[nodiscard]] int CountKindOf() const
    {
        return static_cast<int>(std::count_if(begin(), end(), IsKindOf<Kind>));
    }
    /// The type that all objects share; Mixed if they differ or there is none.
    [[nodiscard]] AnnotType GetObjectType() const;
    /// `seed` grown to take in every object's rectangle.
    [[nodiscard]] CRect UnionBounds(const CRect& seed) const;
    [[nodiscard]] bool CanMoveWithinPage(CSize by, CSize page) const;
    /// The topmost unlocked object at a page point, or null.
    [[nodiscard]] CAnnot* ObjectAt(CPoint point) const;

    // Drawing, in a context whose logical units are page units

    /// Draws the visible objects that reach into `clip`. `window` is null unless a view is being painted.
    void Draw(CDC& dc, const CRect& clip, const QWidget* window = nullptr, DrawFlags flags = {}) const;
    void DrawOnPage(CDC& dc, const CRect& clip) const override { Draw(dc, clip, nullptr, {.output = true}); }
    /// Draws the objects for output so that `source`, in page units, fills `target`, in the context's logical units.
    /// With an empty source they are drawn at their own coordinates.
    void DrawScaled(CDC& dc, const CRect& target, const CRect& source) const;
    void DrawHandles(CDC& dc, const CRect& clip) const;
    /// Shows the outlines of a drag; a second call removes them.
    void DrawXorOutlines(CDC& dc) const;
    void SetAllVisible(bool visible);
    void InvalObjs(IAnnotView& view) const;
    /// Repaints the old and the new place of each changed object at once. False if there was none.
    bool InvalChangedObjs(IAnnotView& view) const;

    // Selection

    /// Fills `selection` with the unlocked objects of this layer that meet a rectangle.
    void SelectInRect(const CRect& rect, IAnnotView& view, CAnnotList& selection) const;
    /// Ends text editing and repaints the objects, then empties this selection.
    void ClearSelection(IAnnotView& view);
    /// Empties this selection and tells the view.
    void EmptySelection(IAnnotView& view);
    /// Shows the context menu of the first object, limited to what all of them allow.
    void TrackContextMenu(IAnnotView& view, CPoint clientPoint);

    // Pending edits

    /// Locked objects stay locked.
    void SetEditState(EditState state);
    [[nodiscard]] bool CanUndo() const;
    void CommitEdits() { SetEditState(EditState::Unchanged); }
    /// Removes the objects added since the last commit and puts the moved ones back.
    void Undo(IAnnotView& view);
    void SaveOrigRects();
    void NormalizeChangedObjs();

    // Moving

    /// One step of a drag: moves the objects and their XOR outlines, which are taken to be showing. Returns whether
    /// the view scrolled.
    bool TrackMove(IAnnotView& view, CSize by, CPoint clientPoint);
    /// An object that would leave the page stays as it is.
    void Align(AlignMode mode, IAnnotView& view, CSize page);
    /// Spaces the centres of three or more objects evenly: AlignMode::SpaceAcross or SpaceDown.
    void Distribute(AlignMode mode);
    /// Follow a clockwise turn of the page; `page` is its size before the turn.
    void Rotate90(CSize page) { Rotate({PageTurn::Angle::Quarter, page}); }
    void Rotate180(CSize page) { Rotate({PageTurn::Angle::Half, page}); }
    void Rotate270(CSize page) { Rotate({PageTurn::Angle::ThreeQuarters, page}); }
    void Rotate(const PageTurn& turn);
    /// Refreshes linked objects after loading; they keep their stored place and size.
    void UpdateOleItemExtents();

    // Graphic attributes. The setters bring the summary up to date.

    void SetBorder(Border border);
    void SetLine(LineCode line);
    void SetShade(Shade shade);
    void SetArrow(Arrow arrow);
    void SetScaling(Scaling scaling);
    void SummarizeAttributes();
    void SummarizeAllowFlags();
    /// As of the last SummarizeAttributes.
    [[nodiscard]] const AttributeSummary& GetSummary() const { return m_summary; }
    /// What every object allows, as of the last SummarizeAllowFlags.
    [[nodiscard]] const AllowFlags& GetAllowFlags() const { return m_allow; }

    // Text boxes; a fill box is one too

    [[nodiscard]] CTextBox* FindFirstTextBox() const;
    [[nodiscard]] bool HasTextBox() const { return FindFirstTextBox() != nullptr; }
    [[nodiscard]] bool HasFieldTokens() const;
    /// The topmost unlocked text box at a page point, or null.
    [[nodiscard]] CTextBox* TextBoxAt(CPoint point) const;
    /// The box being edited in place and its control, or null.
    [[nodiscard]] CTextBox* GetActiveTextBox() const;
    [[nodiscard]] CRtfCtl* GetActiveTextControl() const;
    /// Ends editing in place.
    void HideTextControls();
    /// Puts the controls over their boxes again, after these have moved or the view has scrolled or zoomed. A box gets
    /// its control when it is first edited.
    void LayoutTextControls(IAnnotView& view);
    /// Has the view refresh its font controls if the list holds a text box.
    void NotifyTextSelected(IAnnotView& view) const;

    // Text styles. While a box is being edited it alone is changed and asked, and the commands return false: its
    // control shows the change. Otherwise they return true, and the caller has the objects repainted.

    bool ToggleBold();
    bool ToggleItalic();
    bool ToggleUnderline();
    bool SetNormal();
    bool SetTextColor(TextColor color);
    /// These three change every text box, edited or not.
    bool SetJustify(Alignment alignment);
    void SetPointSize(std::uint16_t pointSize);
    void SetFaceName(const QString& faceName);

    /// False for a list without text boxes.
    [[nodiscard]] bool IsAllBold() const;
    [[nodiscard]] bool IsAllItalic() const;
    [[nodiscard]] bool IsAllUnderline() const;
    [[nodiscard]] bool IsAllNormal() const;
    [[nodiscard]] bool IsAllTextWhite() const;
    [[nodiscard]] bool IsAllTextBlack() const;
    /// Alignment{} when the text boxes differ or there is none.
    [[nodiscard]] Alignment GetCommonJustify() const;

    // Fill boxes. They are filled in by ascending field number, and the order wraps around.

    [[nodiscard]] int CountFillBoxes() const;
    /// The topmost locked fill box at a page point, or null.
    [[nodiscard]] CFillBox* LockedFillBoxAt(CPoint point) const;
    [[nodiscard]] CFillBox* GetFirstFillBox() const;
    [[nodiscard]] CFillBox* GetLastFillBox() const;
    [[nodiscard]] CFillBox* GetNextFillBox(const CFillBox& box) const;
    [[nodiscard]] CFillBox* GetPrevFillBox(const CFillBox& box) const;
    /// In the layer's order, which the Tabbing Order sets, the user fills the fields in; it wraps around. A box that
    /// the list does not hold is followed by the first and preceded by the last.
    [[nodiscard]] CFillBox* GetFirstFillBoxInLayer() const;
    [[nodiscard]] CFillBox* GetLastFillBoxInLayer() const;
    [[nodiscard]] CFillBox* GetFillBoxAfter(const CFillBox& box) const;
    [[nodiscard]] CFillBox* GetFillBoxBefore(const CFillBox& box) const;
    /// Numbers the fill boxes in list order, highlighting the current one.
    void DrawTabOrder(CDC& dc, const CAnnot* current) const;

private:
    template <class Kind>
    static bool IsKindOf(const AnnotPtr& object)
    {
        return dynamic_cast<const Kind*>(object.get()) != nullptr;
    }

    /// The topmost object of a class and a lock state at a page point.
    template <class Kind>
    [[nodiscard]] Kind* TopmostAt(CPoint point, bool locked) const
    {
        const auto found = std::find_if(m_objects.rbegin(), m_objects.rend(), [&](const AnnotPtr& object) {
            return object->IsLocked() == locked && object->HitTest(point) && IsKindOf<Kind>(object);
        });
        return found == m_objects.rend() ? nullptr : static_cast<Kind*>(found->get());
    }

    std::vector<AnnotPtr> m_objects;
    IAnnotDocument* m_document = nullptr;
    AttributeSummary m_summary;
    AllowFlags m_allow;
};

} // namespace kvx
