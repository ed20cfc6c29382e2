/*
 * Lays out one row of zoom buttons followed by the tab scroll bar, which takes the remaining
 * width. The buttons work through their command actions, while the tab bar is given the frame to
 * notify. Hiding the tabs only changes the style of that inner bar.
 */
#include "view/frames/DLLScrollBar.h"

#include "platform/window/CommandAction.h"
#include "res/Commands.h"
#include "view/bars/TabScrollBar.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace kvx {
namespace {

constexpr CommandId ZoomButtons[] = {Cmd::ViewZoomIn, Cmd::ViewZoomOut, Cmd::ViewZoomRect,  Cmd::View100,
                                     Cmd::View50,     Cmd::View25,      Cmd::ViewWholePage, Cmd::ViewPageWidth};

constexpr CTabScrollBar::Style WithTabs =
    CTabScrollBar::TSB_TABS | CTabScrollBar::TSB_PREVNEXT | CTabScrollBar::TSB_SCROLLBAR;

} // namespace

CDLLScrollBar::CDLLScrollBar(QWidget* frame) : QWidget(frame), m_pTabScrollBar(new CTabScrollBar(WithTabs, this))
{
    setObjectName("CDLLScrollBar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The tab bar's preferred height also sizes the buttons, which keeps the row even: 20 gives 16
    // pixel icons in buttons 26 by 20.
    const int height = m_pTabScrollBar->sizeHint().height();
    for (CommandId id : ZoomButtons) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(new CCommandAction(id, this));
        button->setAutoRaise(true);
        // Clicking a zoom button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        const int icon = height - 4;
        button->setIconSize({icon, icon});
        button->setFixedSize(height + 6, height);
        layout->addWidget(button);
    }
    layout->addSpacing(2);
    layout->addWidget(m_pTabScrollBar, 1);
    m_pTabScrollBar->SetNotifyWindow(frame);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CDLLScrollBar::SetNoPageTabs(bool noPageTabs)
{
    m_pTabScrollBar->SetStyle(noPageTabs ? CTabScrollBar::Style(CTabScrollBar::TSB_SCROLLBAR) : WithTabs);
}

QScrollBar* CDLLScrollBar::GetScrollBar() const
{
    return m_pTabScrollBar->GetScrollBar();
}

} // namespace kvx
