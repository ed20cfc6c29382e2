#pragma once

#include "platform/window/PropertySheet.h"

#include <array>

namespace kvx {

class CAnnot;
class CAnnotList;
class CObjectPage;
class IAnnotView;

/// The groups of attributes, each with its page. The numbers are the order in which a selection is asked for them.
enum class PageKind { Shade = 1, Border, Line, Effects, Font, Graphics };

/// The "Properties" sheet of annotation objects: a page for each group of attributes that one of them allows.
///
/// OK and Apply write every page into every object that allows its group, touched or not, so that afterwards they all
/// share the values shown. Each object so changed is reported to its document, which then needs saving.
class CObjPropSheet : public CPropertySheet {
    Q_OBJECT

public:
    /// The sheet applies to `selection`, shown in `view`; both must outlive it.
    CObjPropSheet(CAnnotList& selection, IAnnotView& view, int firstPage);

    /// The page of a kind, made and appended when it is first asked for.
    CObjectPage& AddPageOfKind(PageKind kind);
    /// Null until the page has been added.
    [[nodiscard]] CObjectPage* GetPageOfKind(PageKind kind) const;

    /// Adds the pages that the objects allow, in the order in which the last of them needs them first, and has each
    /// page loaded by every object that allows it, from the last to the first, so that the first one's values show.
    void LoadSelection();
    /// Writes the pages into the selection, has the objects repainted and tells their document.
    void ApplyToSelection();
    /// Whether OK or Apply has changed any object.
    [[nodiscard]] bool HasApplied() const { return m_applied; }

protected:
    void OnApplyNow() override;

private:
    CAnnotList& m_selection;
    IAnnotView& m_view;
    std::array<CObjectPage*, 6> m_pages{};
    bool m_applied = false;
};

/// Opens the property sheet of the selected objects on the page at `firstPage`, counted from 0 among those shown.
/// Nothing opens for an empty selection or one whose objects allow no page. Returns whether any object was changed,
/// by OK or by Apply.
bool ExchangeObjectProperties(CAnnotList& selection, IAnnotView& view, int firstPage);

/// The sheet with a single page, for one object: the Format Text and Format Effects commands. Returns whether the
/// object was changed.
bool EditObjectPage(PageKind kind, CAnnot& object, IAnnotView& view);

} // namespace kvx
