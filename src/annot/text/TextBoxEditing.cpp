/*
 * Makes, places, shows and removes the control that edits a box's text, and carries its changes
 * back to the box. CreateTextControl keeps at most one control, tied to one page window, and
 * connects its signals to the handlers below. PlaceTextControl brings bounds, zoom and position up
 * to date and does nothing for another window. The control pointer empties itself when the control
 * is deleted, so the methods test it first.
 */
#include "annot/text/TextBox.h"

#include "annot/AnnotView.h"
#include "annot/text/RtfCtl.h"
#include "platform/gdi/DC.h"

namespace kvx {
namespace {

/// Left to itself, the focus of a hidden window would go to whichever control comes next, such as a font list.
void HideAndReturnFocus(QWidget& control)
{
    if (control.window()->focusWidget() == &control)
        control.parentWidget()->setFocus();
    control.hide();
}

} // namespace

void CTextBox::BeginEdit(IAnnotView& view)
{
    CRtfCtl& control = CreateTextControl(view);
    control.show();
    control.setFocus();
    view.InvalObj(this);
}

void CTextBox::BeginEditAt(IAnnotView& view, CPoint clientPoint)
{
    BeginEdit(view);
    CRect textRect;
    view.WithPageDC([&](CDC& dc) { textRect = GetControlDeviceRect(dc); });
    m_control->PlaceCaret(CPoint{} + (clientPoint - textRect.TopLeft()));
}

void CTextBox::HideTextControl()
{
    if (m_control)
        HideAndReturnFocus(*m_control);
    Invalidate();
}

bool CTextBox::IsEditing() const
{
    // isHidden tells only of the control's own state, so editing goes on while a parent window is
    // hidden.
    return m_control && !m_control->isHidden();
}

CRtfCtl* CTextBox::GetTextControl() const
{
    return m_control;
}

CRtfCtl& CTextBox::CreateTextControl(IAnnotView& view)
{
    if (!HasControlIn(view.GetPageWindow())) {
        // Hiding first also repaints the box, which now has to draw its text itself again.
        if (IsEditing())
            HideTextControl();
        DestroyTextControl();
        m_control = new CRtfCtl(view);
        m_control->LoadFormat(m_format);
        m_control->LoadText(m_text);
        // Connected only after loading, so nothing the loads signal can come back as an edit.
        QObject::connect(m_control, &CRtfCtl::Edited, m_control, [this] { OnRtfEdited(); });
        QObject::connect(m_control, &CRtfCtl::ExtentChanged, m_control, [this, &view] { OnRtfExpanded(view); });
        QObject::connect(m_control, &CRtfCtl::ViewScrolled, m_control, [this, &view] { PlaceTextControl(view); });
    }
    PlaceTextControl(view);
    return *m_control;
}

void CTextBox::PlaceTextControl(IAnnotView& view)
{
    if (!HasControlIn(view.GetPageWindow()))
        return;
    // A size other than the one last recorded was set by other means and ends the growth: left at
    // 100 by 40 and now 150 by 40, the box keeps 150. This must precede GetRoomForText, which
    // reads m_growth.
    if (m_growth && m_growth->boxSize != GetRect().Size())
        m_growth.reset();

    m_control->SetBounds(GetRoomForText());
    m_control->SetFormatRect(GetTextRect());
    m_control->SetZoomExtents(view.SetupEditExtents());
    view.WithPageDC([this](CDC& dc) { m_control->MoveWindow(GetControlDeviceRect(dc)); });
}

CRect CTextBox::GetControlDeviceRect(const CDC& dc) const
{
    return dc.LPtoDP(GetTextRect());
}

void CTextBox::SetControlBounds(const std::optional<CRect>& room)
{
    m_growth = room ? std::optional(Growth{*room, GetRect().Size()}) : std::nullopt;
    if (m_control)
        m_control->SetBounds(GetRoomForText());
}

bool CTextBox::HasControlIn(const QWidget* window) const
{
    return m_control && m_control->parentWidget() == window;
}

std::optional<CSize> CTextBox::GetRoomForText() const
{
    if (!m_growth)
        return std::nullopt;
    // With the room ending at (600, 800), the box at (100, 200) and margins of 10 in all, the text
    // may take 490 by 590.
    return m_growth->room.BottomRight() - GetRect().Normalized().TopLeft() - BothMargins;
}

void CTextBox::OnRtfEdited()
{
    // Assigned directly, since SetText would load the text back into the control that has just
    // reported it.
    m_text = m_control->GetText();
    SetFormat(m_control->GetCharFormat());
    NotifyModified();
    if (!IsEditing())
        Invalidate();
}

void CTextBox::OnRtfExpanded(IAnnotView& view)
{
    // Both the old and the new area are repainted, hence the second call after the size changes.
    view.InvalObj(this);
    SetPosition(CRect::FromSize(GetRect().Normalized().TopLeft(), m_control->GetTextExtent() + BothMargins));
    // Recorded before PlaceTextControl, which would otherwise take this growth for a resize by the
    // user and stop it.
    if (m_growth)
        m_growth->boxSize = GetRect().Size();
    view.InvalObj(this);
    PlaceTextControl(view);
}

void CTextBox::DestroyTextControl()
{
    if (!m_control)
        return;
    // A key pressed in the control may be what brought the box to its end.
    QObject::disconnect(m_control, nullptr, m_control, nullptr);
    HideAndReturnFocus(*m_control);
    // Deletion waits for the event loop because the control's own handler may still be running;
    // clearing the pointer makes the box forget it at once.
    m_control->deleteLater();
    m_control.clear();
}

} // namespace kvx
