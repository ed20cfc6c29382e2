#include "doc/pages/Page.h"

namespace kvx {

namespace {

int Degrees(PageTurn::Angle angle)
{
    switch (angle) {
    case PageTurn::Angle::Quarter:
        return 90;
    case PageTurn::Angle::Half:
        return 180;
    case PageTurn::Angle::ThreeQuarters:
        return 270;
    }
    return 0;
}

/// The turn that takes the objects back. A quarter turn makes the width of the page its old height, rounded up, but
/// the objects go back to where they came from.
PageTurn Inverse(const PageTurn& turn)
{
    const CSize swapped{turn.page.cy, turn.page.cx};
    switch (turn.angle) {
    case PageTurn::Angle::Quarter:
        return {PageTurn::Angle::ThreeQuarters, swapped};
    case PageTurn::Angle::ThreeQuarters:
        return {PageTurn::Angle::Quarter, swapped};
    case PageTurn::Angle::Half:
        break;
    }
    return turn;
}

} // namespace

bool CPage::Rotate(CBlockList& pool, PageTurn::Angle angle)
{
    if (!HasImage() || (m_image.IsSwappedOut() && !m_image.SwapIn()))
        return false;
    const CSize before = GetPageSize();
    PageResult result = PageResult::NothingToDo;
    switch (angle) {
    case PageTurn::Angle::Quarter:
        result = m_image.RotateClockwise90(pool);
        break;
    case PageTurn::Angle::Half:
        result = m_image.Flip180(pool);
        break;
    case PageTurn::Angle::ThreeQuarters:
        result = m_image.RotateCounterclockwise90(pool);
        break;
    }
    if (result != PageResult::Ok)
        return false;
    const PageTurn turn{angle, before};
    GetAnnotList().Rotate(turn);
    m_turns.push_back(turn);
    SetImageModified(true);
    return true;
}

int CPage::GetRotation() const
{
    int degrees = 0;
    for (const PageTurn& turn : m_turns)
        degrees += Degrees(turn.angle);
    return degrees % 360;
}

void CPage::UndoTurns()
{
    for (auto turn = m_turns.rbegin(); turn != m_turns.rend(); ++turn)
        GetAnnotList().Rotate(Inverse(*turn));
}

} // namespace kvx
