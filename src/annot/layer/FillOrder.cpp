/*
 * Steps through the fill boxes of a list in two separate orders. One follows the field numbers and
 * rests on NearestFillBox, which searches an open interval; the other follows the position in the
 * list. Both wrap around at their ends, so a lone box can be its own successor. DrawTabOrder shows
 * the list order, not the field numbers.
 */
#include "annot/AnnotList.h"

#include "annot/text/FillBox.h"
#include "platform/gdi/DC.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <iterator>
#include <limits>

namespace kvx {

namespace {

/// Stepping forwards stops short of the greater of these field numbers, and stepping backwards short of the lesser.
constexpr int BeforeFirstField = 0;
constexpr int AfterLastField = 255;

/// The fill box whose number lies strictly between the two and nearest to `from`; of several, the first in the list.
CFillBox* NearestFillBox(const CAnnotList& list, int from, int towards)
{
    // Each hit pulls the far bound in to its own number, so later boxes must be strictly nearer.
    // From 3 towards 255 with boxes 9, 5 and 5, the bound goes to 9, then to 5, and the second 5
    // no longer fits.
    CFillBox* nearest = nullptr;
    for (CFillBox* box : list.FindAllKindOf<CFillBox>()) {
        const int number = box->GetFieldNumber();
        if (number > std::min(from, towards) && number < std::max(from, towards)) {
            nearest = box;
            towards = number;
        }
    }
    return nearest;
}

} // namespace

int CAnnotList::CountFillBoxes() const
{
    return CountKindOf<CFillBox>();
}

CFillBox* CAnnotList::LockedFillBoxAt(CPoint point) const
{
    return TopmostAt<CFillBox>(point, true);
}

CFillBox* CAnnotList::GetFirstFillBox() const
{
    // Starting from the lowest int finds the smallest number below 255, even one that is zero or
    // negative.
    return NearestFillBox(*this, std::numeric_limits<int>::min(), AfterLastField);
}

CFillBox* CAnnotList::GetLastFillBox() const
{
    return NearestFillBox(*this, std::numeric_limits<int>::max(), BeforeFirstField);
}

CFillBox* CAnnotList::GetNextFillBox(const CFillBox& box) const
{
    // The clamp keeps the search from turning round: a box numbered 300 would otherwise search
    // between 255 and 300 and step backwards to 280. Clamped, the interval is empty and the search
    // wraps to the first box.
    CFillBox* next = NearestFillBox(*this, std::min(box.GetFieldNumber(), AfterLastField), AfterLastField);
    return next ? next : GetFirstFillBox();
}

CFillBox* CAnnotList::GetPrevFillBox(const CFillBox& box) const
{
    // The mirror case: a number below 0 is raised to 0, which leaves an empty interval and wraps
    // to the last box.
    CFillBox* previous = NearestFillBox(*this, std::max(box.GetFieldNumber(), BeforeFirstField), BeforeFirstField);
    return previous ? previous : GetLastFillBox();
}

CFillBox* CAnnotList::GetFirstFillBoxInLayer() const
{
    return FindFirstKindOf<CFillBox>();
}

CFillBox* CAnnotList::GetLastFillBoxInLayer() const
{
    const std::vector<CFillBox*> boxes = FindAllKindOf<CFillBox>();
    return boxes.empty() ? nullptr : boxes.back();
}

CFillBox* CAnnotList::GetFillBoxAfter(const CFillBox& box) const
{
    const std::vector<CFillBox*> boxes = FindAllKindOf<CFillBox>();
    const auto at = std::find(boxes.begin(), boxes.end(), &box);
    // A box that is not in the list is treated like the last one, and either leads to the first.
    // The check for the end must come before std::next.
    if (at == boxes.end() || std::next(at) == boxes.end())
        return GetFirstFillBoxInLayer();
    return *std::next(at);
}

CFillBox* CAnnotList::GetFillBoxBefore(const CFillBox& box) const
{
    const std::vector<CFillBox*> boxes = FindAllKindOf<CFillBox>();
    const auto at = std::find(boxes.begin(), boxes.end(), &box);
    if (at == boxes.end() || at == boxes.begin())
        return GetLastFillBoxInLayer();
    return *std::prev(at);
}

void CAnnotList::DrawTabOrder(CDC& dc, const CAnnot* current) const
{
    const QPalette palette = QGuiApplication::palette();
    const SavedDC saved(dc);
    dc.SetBkMode(BkMode::Opaque);

    int number = 0;
    for (const CFillBox* box : FindAllKindOf<CFillBox>()) {
        // Compared by address, so a null current, or one that is no fill box, highlights nothing.
        const bool highlight = box == current;
        dc.SetBkColor(palette.color(highlight ? QPalette::Highlight : QPalette::Button).rgb());
        dc.SetTextColor(palette.color(highlight ? QPalette::HighlightedText : QPalette::ButtonText).rgb());
        box->DrawOrderNumber(dc, QString::asprintf("%2d", ++number));
    }
}

} // namespace kvx
