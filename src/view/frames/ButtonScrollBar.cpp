/*
 * Stacks the optional toggle over a vertical scroll bar in a column of fixed width, taken from the
 * style's own scroll bar extent. Only the scroll bar has stretch, so it fills the height that the
 * toggle leaves.
 */
#include "view/frames/ButtonScrollBar.h"

#include "platform/window/CommandAction.h"
#include "res/Commands.h"

#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvx {

CButtonScrollBar::CButtonScrollBar(QWidget* frame, bool withAnnotButton)
    : QWidget(frame), m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName("CButtonScrollBar");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
    if (withAnnotButton) {
        m_toggle = new QToolButton(this);
        m_toggle->setDefaultAction(new CCommandAction(Cmd::ViewAnnotation, this));
        m_toggle->setAutoRaise(true);
        m_toggle->setFocusPolicy(Qt::NoFocus);
        // As wide as the scroll bar, and tall enough to be hit at once.
        const int side = std::max(width, 16);
        // An extent of 14 gives a side of 16, so a 14 pixel icon in a button 14 wide and 32 tall.
        m_toggle->setIconSize({side - 2, side - 2});
        m_toggle->setFixedSize(width, 2 * side);
        layout->addWidget(m_toggle);
    }
    layout->addWidget(m_scrollBar, 1);
    setFixedWidth(width);
}

} // namespace kvx
