/*
 * Turns a list of command ids into toolbar items and sizes, captions and tips them by a style
 * word. SetBTNData stores the list, lets a derived bar reserve places through PlaceControls, and
 * has RebuildItems put a control, a command button or a separator at each place. Captions share
 * the index of the id list, so they must be added before SetBTNData runs. Context menus and double
 * clicks go to the array given by SetArray, which the bar watches through a QPointer and does not
 * own.
 */
#include "view/toolbars/ToolBar.h"

#include "platform/window/CommandAction.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/ToolBarArray.h"

#include <QActionEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

namespace kvx {
namespace {

struct StyleSizes {
    std::uint32_t bits;
    QSize button;
    QSize image;
};

// The first row whose bits the style word holds wins.
constexpr StyleSizes SizesByStyle[] = {
    {BarStyle::Captions | BarStyle::Huge, {56, 42}, {48, 36}},
    {BarStyle::Captions, {40, 26}, {32, 18}},
    {BarStyle::Large, {31, 29}, {24, 22}},
    {0, {22, 21}, {16, 15}},
};

constexpr int CaptionButtonWidth = 80;

} // namespace

// The hidden toggle action keeps the bar out of QMainWindow's own popup menu, which would show or
// hide it without changing m_bVisible.
CStyleBar::CStyleBar(int id, const QString& name, QWidget* frame) : QToolBar(name, frame), m_id(id)
{
    setObjectName(QStringLiteral("toolbar-%1").arg(id));
    toggleViewAction()->setVisible(false);
    ApplyStyle(BarStyle::Default);
}

CStyleBar::~CStyleBar() = default;

void CStyleBar::SetArray(CToolBarArray* array)
{
    m_array = array;
}

CFloatingBarWindow* CStyleBar::FloatingWindow() const
{
    return m_floating;
}

void CStyleBar::SetFloatingWindow(CFloatingBarWindow* window)
{
    m_floating = window;
}

void CStyleBar::SetBTNData(const QString& name, std::span<const CommandId> ids)
{
    setWindowTitle(name);
    m_ids.assign(ids.begin(), ids.end());
    // Must come before the rebuild, for it may lengthen m_ids, and RebuildItems walks m_ids by
    // position.
    PlaceControls(m_ids);
    RebuildItems();
}

void CStyleBar::RebuildItems()
{
    // actions() returns a copy, so removing inside the loop does not disturb it. Control actions
    // are only taken out here, not deleted, and go back in below.
    for (QAction* action : actions())
        removeAction(action);
    for (QAction* action : std::exchange(m_ownActions, {}))
        delete action;
    for (int position = 0; position < static_cast<int>(m_ids.size()); ++position) {
        if (QWidgetAction* control = ControlAt(position)) {
            addAction(control);
        } else if (m_ids[position]) {
            auto* action = new CCommandAction(m_ids[position], this);
            // Captions are looked up by place in the list, gaps included: with ids {5, 0, 7} the
            // caption of 7 is the third one. An empty or absent caption leaves the action's own
            // icon text.
            if (position < m_captions.size() && !m_captions[position].isEmpty())
                action->setIconText(m_captions[position]);
            addAction(action);
            m_ownActions.push_back(action);
        } else {
            m_ownActions.push_back(addSeparator());
        }
    }
    SizeButtons();
}

Bytes CStyleBar::GetData() const
{
    // Records given by SetData win over the button list until they are cleared, so code that
    // changes the buttons has to call SetData({}) too.
    if (!m_records.empty())
        return m_records;
    Bytes records;
    for (const CommandId id : m_ids) {
        const Bytes record = MakeButtonRecord(id.Value());
        records.insert(records.end(), record.begin(), record.end());
    }
    return records;
}

void CStyleBar::ApplyStyle(std::uint32_t style)
{
    m_style = style;
    for (const StyleSizes& row : SizesByStyle) {
        // A row matches only when all its bits are set. Captions with Large (0x0C) takes the
        // second row, while Huge without Captions (0x10) falls through to the last, whose 0
        // matches every style.
        if ((style & row.bits) == row.bits) {
            m_buttonSize = row.button;
            // Square pictures, as tall as the picture size allows.
            const int extent = std::max(16, row.image.height());
            // The heights 36, 18, 22 and 15 give 36, 18, 22 and 16, so the minimum changes only
            // the smallest row.
            setIconSize({extent, extent});
            break;
        }
    }
    SizeButtons();
}

void CStyleBar::AddButtonText(const QString& text)
{
    const qsizetype lineBreak = text.indexOf('\n');
    // "Bold\nMakes text bold" gives "Bold". A text with no line break still adds an entry, which
    // keeps later captions at their items' positions.
    m_captions.append(lineBreak < 0 ? QString() : text.left(lineBreak));
}

bool CStyleBar::InitControls(IniSection)
{
    return true;
}

QWidgetAction* CStyleBar::ControlAt(int) const
{
    return nullptr;
}

QWidgetAction* CStyleBar::MakeControlAction(QWidget* control)
{
    auto* action = new QWidgetAction(this);
    // The action takes ownership of the control and is itself a child of the bar, so both go when
    // the bar does.
    action->setDefaultWidget(control);
    return action;
}

void CStyleBar::ReservePosition(std::vector<CommandId>& ids, int position, CommandId command)
{
    // With two ids and position 4 the list grows to five, and places 2 and 3 become gaps. A place
    // that already exists is overwritten, not shifted.
    if (static_cast<int>(ids.size()) <= position)
        ids.resize(static_cast<std::size_t>(position) + 1);
    ids[static_cast<std::size_t>(position)] = command;
}

void CStyleBar::SetPrompt(QWidget& control, CommandId command)
{
    if (const CommandInfo* info = FindCommand(command)) {
        control.setToolTip(QString::fromUtf8(info->tip));
        control.setStatusTip(QString::fromUtf8(info->prompt));
    }
}

QFont CStyleBar::ControlFont()
{
    constexpr int ControlFontPixels = 13;
    QFont font(Str::DefaultFaceName.Text());
    font.setPixelSize(ControlFontPixels);
    font.setWeight(QFont::Normal);
    return font;
}

void CStyleBar::SizeButtons()
{
    const bool captions = m_bFixedSize && !m_captions.isEmpty();
    // A caption bar's buttons carry their captions alone.
    setToolButtonStyle(captions ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    for (QAction* action : actions()) {
        auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
        if (!button)
            continue;
        // Only a minimum, so a longer caption can still widen its button. With Captions and Huge
        // set, a caption button is at least 80 by 42.
        button->setMinimumSize(captions ? QSize(CaptionButtonWidth, m_buttonSize.height()) : m_buttonSize);
    }
}

void CStyleBar::actionEvent(QActionEvent* event)
{
    // The base class makes the widget for a new action, so widgetForAction finds it only after
    // this call.
    QToolBar::actionEvent(event);
    // Buttons and the controls that stand in the bar alike.
    if (event->type() == QEvent::ActionAdded) {
        if (QWidget* widget = widgetForAction(event->action()))
            widget->installEventFilter(this);
    }
}

bool CStyleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The tips switch of the style word holds for every button and control.
    if (event->type() == QEvent::ToolTip && !(m_style & BarStyle::ToolTips))
        return true;
    return QToolBar::eventFilter(watched, event);
}

void CStyleBar::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_array)
        m_array->ShowContextMenu(*this, event->globalPos());
    // Accepted even without an array, so that the event does not travel on to the frame and open
    // its own menu.
    event->accept();
}

void CStyleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QToolBar::mouseDoubleClickEvent(event);
    // A double click beside the buttons, on the handle say, floats a docked bar where it last floated.
    if (!m_array || m_floating || childAt(event->position().toPoint()))
        return;
    event->accept();
    const QRect geometry = m_lastFloat.isEmpty() ? QRect(mapToGlobal(QPoint(0, 0)), size()) : m_lastFloat;
    // Once this event is over, for floating takes the bar out of the frame.
    QMetaObject::invokeMethod(
        m_array,
        [array = m_array, bar = QPointer<CStyleBar>(this), geometry] {
            // Checked again, for the bar may have been floated or destroyed while the call was
            // queued.
            if (array && bar && !bar->FloatingWindow())
                array->FloatBar(*bar, geometry);
        },
        Qt::QueuedConnection);
}

} // namespace kvx
