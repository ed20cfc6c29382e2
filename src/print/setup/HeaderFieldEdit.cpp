#include "print/setup/HeaderFieldEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace kvx {

QPointer<CHeaderFieldEdit> CHeaderFieldEdit::s_open;

CHeaderFieldEdit::CHeaderFieldEdit(QWidget& grid, EndHandler onEnd)
    : QLineEdit(&grid), m_grid(grid), m_onEnd(std::move(onEnd))
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    hide();
}

CHeaderFieldEdit::~CHeaderFieldEdit()
{
    Abandon();
}

void CHeaderFieldEdit::Open(CHeaderFieldItem& field, const QRect& geometry, const QFont& font)
{
    if (s_open && s_open != this)
        s_open->End();
    m_field = &field;
    // The old value is not offered: what is typed replaces it, and nothing typed empties it.
    clear();
    setFont(font);
    setGeometry(geometry);
    m_active = true;
    s_open = this;
    qApp->installEventFilter(this);
    show();
    setFocus(Qt::MouseFocusReason);
}

void CHeaderFieldEdit::End()
{
    if (!m_active)
        return;
    m_grid.setFocus(Qt::OtherFocusReason);
    // Without an active window the focus does not move, and so does not end the edit by itself.
    Finish();
}

void CHeaderFieldEdit::Abandon()
{
    m_onEnd = nullptr;
    m_field = nullptr;
    Finish();
}

void CHeaderFieldEdit::Finish()
{
    if (!m_active)
        return;
    m_active = false;
    qApp->removeEventFilter(this);
    if (s_open == this)
        s_open = nullptr;
    const QString typed = text();
    CHeaderFieldItem* field = std::exchange(m_field, nullptr);
    hide();
    if (field && m_onEnd)
        m_onEnd(*field, typed);
}

bool CHeaderFieldEdit::IsOwn(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

bool CHeaderFieldEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the whole application while an edit is open, for what takes the user elsewhere.
    if (!m_active || !watched->isWidgetType() || IsOwn(static_cast<QWidget*>(watched)))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            End();
        break;
    }
    case QEvent::NonClientAreaMouseButtonPress:
        End();
        break;
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched))
            End();
        break;
    default:
        break;
    }
    return false;
}

void CHeaderFieldEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Kept from the dialog too, whose default button or Cancel would take these.
        End();
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CHeaderFieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The editor's own context menu takes the focus for a while; any other menu ends the edit when it shows.
    if (event->reason() != Qt::PopupFocusReason)
        Finish();
}

} // namespace kvx
