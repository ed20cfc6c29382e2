/*
 * Draws a status bar pane whose width follows from its sample texts, its marker and the font, and
 * not from the text it shows. New text or dimming therefore needs only a repaint, while a new
 * marker or font makes the layout ask sizeHint again. sizeHint and paintEvent share Padding and
 * MarkerSide and must agree on them, or the widest sample no longer fits.
 */
#include "view/bars/StatusPane.h"

#include "res/Commands.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace kvx {
namespace {

constexpr int Padding = 4;

} // namespace

CStatusPane::CStatusPane(CommandId id, QStringList samples, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), m_samples(std::move(samples)), m_alignment(alignment)
{
    if (const CommandInfo* info = FindCommand(id)) {
        setToolTip(QString::fromUtf8(info->tip));
        setStatusTip(QString::fromUtf8(info->prompt));
    }
    // Fixed keeps the layout from stretching or squeezing the width that sizeHint works out.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void CStatusPane::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void CStatusPane::SetMarker(const QIcon& marker)
{
    m_marker = marker;
    updateGeometry();
    update();
}

void CStatusPane::SetDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

int CStatusPane::MarkerSide() const
{
    return m_marker.isNull() ? 0 : fontMetrics().height();
}

QSize CStatusPane::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int marker = MarkerSide();
    int text = 0;
    for (const QString& sample : m_samples)
        text = std::max(text, metrics.horizontalAdvance(sample));
    // With a marker side of 16 and a widest sample of 100, the width is 8 + 20 + 100 = 128;
    // paintEvent then starts the text at 24 and has exactly 100 pixels left for it.
    return {2 * Padding + (marker ? marker + Padding : 0) + text, metrics.height() + 2};
}

void CStatusPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect().adjusted(Padding, 0, -Padding, 0);
    if (const int marker = MarkerSide()) {
        const QRect box(area.left(), (height() - marker) / 2, marker, marker);
        m_marker.paint(&painter, box, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setLeft(box.right() + 1 + Padding);
    }
    painter.setPen(
        palette().color(m_dimmed || !isEnabled() ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    painter.drawText(area, static_cast<int>(m_alignment | Qt::AlignVCenter | Qt::TextSingleLine), m_text);
}

void CStatusPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace kvx
