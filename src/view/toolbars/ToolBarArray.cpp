#include "view/toolbars/ToolBarArray.h"

#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace kvx {
namespace {

// A floating bar docks when the user brings its window this close to an edge of the frame.
constexpr int DockDistance = 24;

struct Side {
    Qt::ToolBarArea area;
    std::uint32_t dockBar;
};

// The order in which the sides are stored.
constexpr Side Sides[] = {{Qt::TopToolBarArea, DockBarId::Top},
                          {Qt::BottomToolBarArea, DockBarId::Bottom},
                          {Qt::LeftToolBarArea, DockBarId::Left},
                          {Qt::RightToolBarArea, DockBarId::Right}};

Qt::ToolBarArea AreaOf(std::uint32_t dockBar)
{
    for (const Side& side : Sides) {
        if (side.dockBar == dockBar)
            return side.area;
    }
    return Qt::TopToolBarArea;
}

bool Horizontal(Qt::ToolBarArea area)
{
    return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
}

/// Where a bar stands from the frame's edge inwards, and then along its row.
std::pair<int, int> EdgeOrder(Qt::ToolBarArea area, const QRect& rect)
{
    switch (area) {
    case Qt::BottomToolBarArea:
        return {-rect.top(), rect.left()};
    case Qt::LeftToolBarArea:
        return {rect.left(), rect.top()};
    case Qt::RightToolBarArea:
        return {-rect.left(), rect.top()};
    default:
        return {rect.top(), rect.left()};
    }
}

CRect ToCRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect ToQRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// A stored tool window as it can be seen: one with no size gets a small one, and one that lies on no screen now (a
/// screen that has gone, an edited file) comes to the top left of the primary screen.
QRect OnScreen(QRect rect)
{
    rect = rect.normalized();
    if (rect.width() < 1 || rect.height() < 1)
        rect.setSize(QSize(100, 40));
    // Its top edge, where the title is, must be on a screen for the user to take hold of it.
    const QRect top(rect.topLeft(), QSize(rect.width(), 1));
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool seen = std::any_of(screens.begin(), screens.end(), [&top](const QScreen* screen) {
        return screen->availableGeometry().intersects(top);
    });
    if (!seen && QGuiApplication::primaryScreen())
        rect.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 40));
    return rect;
}

} // namespace

CToolBarArray::CToolBarArray(QMainWindow& frame, QString section, IniSection defaults, IniStore store)
    : QObject(&frame), m_frame(frame), m_section(std::move(section)), m_defaults(defaults), m_store(std::move(store))
{
}

CToolBarArray::~CToolBarArray()
{
    DestroyBars();
}

void CToolBarArray::AddDefaultBar(BarDefinition bar)
{
    m_defaultBars.push_back(std::move(bar));
}

bool CToolBarArray::Restore()
{
    if (LoadBarState())
        return true;
    MakeDefaultBars();
    return false;
}

bool CToolBarArray::LoadBarState()
{
    const std::optional<BarLayout> layout = LoadBarLayout(m_store, m_section);
    return layout && Apply(*layout);
}

bool CToolBarArray::SaveBarState()
{
    return SaveBarLayout(m_store, m_section, Capture());
}

void CToolBarArray::MakeDefaultBars()
{
    DestroyBars();
    for (const BarDefinition& definition : m_defaultBars) {
        const BarType type = definition.name == Str::FontToolbar ? BarType::Font : BarType::Plain;
        CStyleBar* bar = CreateBar(type, definition.name.number, definition.name.Text(), definition.ids);
        if (!bar)
            continue;
        bar->m_bNonRemovable = true;
        bar->m_bReadOnly = type != BarType::Plain;
        if (definition.newRow)
            m_frame.addToolBarBreak(Qt::TopToolBarArea);
        m_frame.addToolBar(Qt::TopToolBarArea, bar);
        UpdateVisibility(*bar);
    }
}

CStyleBar* CToolBarArray::CreateBar(BarType type, int id, const QString& name, std::span<const CommandId> ids)
{
    CStyleBar* bar = nullptr;
    switch (type) {
    case BarType::Plain:
        bar = new CStyleBar(id, name, &m_frame);
        break;
    case BarType::Font:
        bar = new CFontBar(id, name, &m_frame);
        break;
    case BarType::RegionType:
        bar = new CRegionTypeBar(id, name, &m_frame);
        break;
    }
    bar->ApplyStyle(m_style);
    bar->SetBTNData(name, ids);
    if (!bar->InitControls(m_defaults)) {
        delete bar;
        return nullptr;
    }
    AddBar(bar);
    return bar;
}

void CToolBarArray::AddBar(CStyleBar* bar)
{
    bar->SetArray(this);
    bar->setFloatable(true);
    connect(bar, &QToolBar::topLevelChanged, this, [this, bar](bool floating) {
        if (floating)
            TakeOverQtFloat(*bar);
    });
    m_bars.emplace_back(bar);
}

void CToolBarArray::DestroyBars()
{
    for (const QPointer<CStyleBar>& bar : std::exchange(m_bars, {})) {
        if (!bar)
            continue;
        delete bar->FloatingWindow();
        m_frame.removeToolBar(bar);
        delete bar.data();
    }
}

CStyleBar* CToolBarArray::GetToolBar(int index) const
{
    return index >= 0 && index < GetCount() ? m_bars[static_cast<std::size_t>(index)].data() : nullptr;
}

CStyleBar* CToolBarArray::FindBar(int id) const
{
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (bar && bar->GetID() == id)
            return bar;
    }
    return nullptr;
}

int CToolBarArray::IndexOf(const CStyleBar& bar) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (m_bars[static_cast<std::size_t>(index)] == &bar)
            return index;
    }
    return -1;
}

CStyleBar* CToolBarArray::CreateNewBar(const QString& name, std::span<const CommandId> ids)
{
    int id = 0;
    for (const QPointer<CStyleBar>& bar : m_bars)
        id = std::max(id, bar ? bar->GetID() : 0);
    CStyleBar* bar = CreateBar(BarType::Plain, id + 1, name, ids);
    if (!bar)
        return nullptr;
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    UpdateVisibility(*bar);
    return bar;
}

bool CToolBarArray::DeleteBar(CStyleBar& bar)
{
    if (bar.m_bNonRemovable)
        return false;
    std::erase(m_bars, QPointer<CStyleBar>(&bar));
    delete bar.FloatingWindow();
    m_frame.removeToolBar(&bar);
    delete &bar;
    return true;
}

void CToolBarArray::SetStyle(std::uint32_t style)
{
    m_style = style;
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (!bar)
            continue;
        bar->ApplyStyle(style);
        // A tool window shows its bar's buttons as they were when it was made.
        if (CFloatingBarWindow* window = bar->FloatingWindow())
            FloatBar(*bar, window->geometry());
    }
}

bool CToolBarArray::AreBarsVisible() const
{
    return std::any_of(m_bars.begin(), m_bars.end(), [](const QPointer<CStyleBar>& bar) {
        return bar && (bar->FloatingWindow() ? !bar->FloatingWindow()->isHidden() : !bar->isHidden());
    });
}

// Docking and floating

void CToolBarArray::FloatBar(CStyleBar& bar, QRect geometry)
{
    if (CFloatingBarWindow* old = bar.FloatingWindow()) {
        bar.SetFloatingWindow(nullptr);
        delete old;
    } else if (const Qt::ToolBarArea side = m_frame.toolBarArea(&bar); side != Qt::NoToolBarArea && !bar.isFloating()) {
        bar.SetLastSide(side);
    }
    m_frame.removeToolBar(&bar);
    auto* window = new CFloatingBarWindow(bar, &m_frame);
    bar.SetFloatingWindow(window);
    window->setGeometry(geometry);
    connect(window, &CFloatingBarWindow::Moved, this, [this, &bar] { OnFloatingMoved(bar); });
    connect(window, &CFloatingBarWindow::DockWanted, this, [this, &bar] { DockBar(bar, bar.LastSide()); });
    connect(window, &CFloatingBarWindow::Closed, this, [this, &bar] { ShowBar(bar, false); });
    UpdateVisibility(bar);
}

void CToolBarArray::DockBar(CStyleBar& bar, Qt::ToolBarArea side, bool newRow)
{
    if (CFloatingBarWindow* window = bar.FloatingWindow()) {
        bar.SetLastFloat(window->geometry());
        bar.SetFloatingWindow(nullptr);
        window->ReleaseControls();
        window->deleteLater();
        window->hide();
    }
    if (newRow)
        m_frame.addToolBarBreak(side);
    m_frame.addToolBar(side, &bar);
    UpdateVisibility(bar);
}

void CToolBarArray::TakeOverQtFloat(CStyleBar& bar)
{
    // Qt floats a dragged bar in a window with no title that cannot wrap; ours takes its place once the drag is over.
    auto takeOver = [this, bar = QPointer<CStyleBar>(&bar), from = m_frame.toolBarArea(&bar)] {
        if (!bar || !bar->isFloating())
            return;
        const QRect geometry = bar->geometry();
        // A child of the frame again, so that the frame can place it or hide it.
        bar->setParent(&m_frame);
        m_frame.addToolBar(Qt::TopToolBarArea, bar);
        FloatBar(*bar, geometry);
        // It goes back to the side it was dragged from, not to where it was parked.
        if (from != Qt::NoToolBarArea)
            bar->SetLastSide(from);
        // A bar from the left or right side floats as the column it was, as narrow as its widest item.
        if (CFloatingBarWindow* window = bar->FloatingWindow();
            window && (from == Qt::LeftToolBarArea || from == Qt::RightToolBarArea))
            window->resize(window->minimumSizeHint().width(), window->height());
    };
    if (QApplication::mouseButtons() == Qt::NoButton) {
        QMetaObject::invokeMethod(this, takeOver, Qt::QueuedConnection);
        return;
    }
    struct ReleaseFilter : QObject {
        std::function<void()> done;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                QMetaObject::invokeMethod(parent(), done, Qt::QueuedConnection);
                deleteLater();
            }
            return QObject::eventFilter(watched, event);
        }
    };
    auto* filter = new ReleaseFilter;
    filter->setParent(this);
    filter->done = takeOver;
    bar.installEventFilter(filter);
}

void CToolBarArray::OnFloatingMoved(CStyleBar& bar)
{
    CFloatingBarWindow* window = bar.FloatingWindow();
    // Ctrl held while moving keeps the bar floating, wherever the window is put.
    if (!window || !m_frame.isVisible() || (QApplication::queryKeyboardModifiers() & Qt::ControlModifier))
        return;
    // The middle of the window's title decides: near an edge of the frame's client area, the bar docks there.
    const QPoint title(window->frameGeometry().center().x(), window->frameGeometry().top());
    QRect client(m_frame.mapToGlobal(QPoint(0, 0)), m_frame.size());
    if (const QWidget* menu = m_frame.menuWidget())
        client.setTop(client.top() + menu->height());
    if (!client.contains(title))
        return;
    const std::pair<int, Qt::ToolBarArea> distances[] = {{title.y() - client.top(), Qt::TopToolBarArea},
                                                         {client.bottom() - title.y(), Qt::BottomToolBarArea},
                                                         {title.x() - client.left(), Qt::LeftToolBarArea},
                                                         {client.right() - title.x(), Qt::RightToolBarArea}};
    const auto nearest = std::min_element(std::begin(distances), std::end(distances));
    if (nearest->first < DockDistance)
        QMetaObject::invokeMethod(
            this,
            [this, bar = QPointer<CStyleBar>(&bar), side = nearest->second] {
                if (bar && bar->FloatingWindow())
                    DockBar(*bar, side);
            },
            Qt::QueuedConnection);
}

// Visibility

void CToolBarArray::ShowBar(CStyleBar& bar, bool show)
{
    bar.m_bVisible = show;
    UpdateVisibility(bar);
}

void CToolBarArray::SetHiddenByMode(int id, bool hidden)
{
    std::erase(m_hiddenByMode, id);
    if (hidden)
        m_hiddenByMode.push_back(id);
    if (CStyleBar* bar = FindBar(id))
        UpdateVisibility(*bar);
}

bool CToolBarArray::IsHiddenByMode(const CStyleBar& bar) const
{
    return std::find(m_hiddenByMode.begin(), m_hiddenByMode.end(), bar.GetID()) != m_hiddenByMode.end();
}

void CToolBarArray::SetBarsOn(bool on)
{
    m_barsOn = on;
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (bar)
            UpdateVisibility(*bar);
    }
}

void CToolBarArray::ShowActiveBars(bool show)
{
    m_activeShown = show;
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (bar)
            UpdateVisibility(*bar);
    }
}

bool CToolBarArray::IsShown(const CStyleBar& bar) const
{
    return bar.m_bVisible && !IsHiddenByMode(bar) && m_barsOn && m_activeShown;
}

void CToolBarArray::UpdateVisibility(CStyleBar& bar)
{
    const bool shown = IsShown(bar);
    if (CFloatingBarWindow* window = bar.FloatingWindow()) {
        bar.hide();
        window->setVisible(shown);
    } else {
        bar.setVisible(shown);
    }
}

// The stored layout

BarRecord CToolBarArray::RecordOf(CStyleBar& bar) const
{
    BarRecord record;
    record.id = bar.GetID();
    record.name = bar.windowTitle();
    for (const CommandId id : bar.Buttons())
        record.ids.push_back(id.Value());
    record.records = bar.GetData();
    record.visible = bar.m_bVisible;
    record.readOnly = bar.m_bReadOnly;
    record.type = bar.Type();
    record.fixedSize = bar.m_bFixedSize;
    record.nonRemovable = bar.m_bNonRemovable;
    if (CFloatingBarWindow* window = bar.FloatingWindow()) {
        record.dock = DockState::Floating;
        record.dockedTo = 0;
        record.point = ToCRect(window->geometry());
    } else {
        const Qt::ToolBarArea area = m_frame.toolBarArea(&bar);
        record.dockedTo = std::find_if(std::begin(Sides), std::end(Sides), [area](const Side& side) {
                              return side.area == area;
                          })->dockBar;
        record.point = ToCRect(bar.geometry());
    }
    return record;
}

BarLayout CToolBarArray::Capture()
{
    BarLayout layout;
    layout.style = m_style;
    layout.visible = AreBarsVisible();
    // A docked bar that is out of sight keeps its place in its row only while it is laid out, so for the moment of
    // reading the places every docked bar is.
    std::vector<CStyleBar*> hidden;
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (bar && !bar->FloatingWindow() && bar->isHidden()) {
            hidden.push_back(bar);
            bar->setVisible(true);
        }
    }
    if (!hidden.empty() && m_frame.layout())
        m_frame.layout()->activate();
    std::vector<BarRecord> docked;
    std::vector<BarRecord> floating;
    for (const QPointer<CStyleBar>& bar : m_bars) {
        if (!bar || !bar->m_bSave)
            continue;
        (bar->FloatingWindow() ? floating : docked).push_back(RecordOf(*bar));
    }
    for (CStyleBar* bar : hidden)
        bar->setVisible(false);
    for (const Side& side : Sides) {
        std::vector<BarRecord> row;
        for (const BarRecord& record : docked) {
            if (record.dockedTo == side.dockBar)
                row.push_back(record);
        }
        std::stable_sort(row.begin(), row.end(), [&side](const BarRecord& a, const BarRecord& b) {
            return EdgeOrder(side.area, ToQRect(a.point)) < EdgeOrder(side.area, ToQRect(b.point));
        });
        // A docked bar's place is stored in the coordinates of its side's dock area, which spans the frame's width
        // or, on the right, starts at its outermost bar, and starts at the top of its first row.
        if (!row.empty()) {
            int left = row.front().point.left;
            int top = row.front().point.top;
            for (const BarRecord& record : row) {
                left = std::min(left, record.point.left);
                top = std::min(top, record.point.top);
            }
            const CSize origin{side.area == Qt::RightToolBarArea ? left : 0, top};
            for (BarRecord& record : row)
                record.point = CRect::FromSize(record.point.TopLeft() - origin, record.point.Size());
        }
        layout.bars.insert(layout.bars.end(), row.begin(), row.end());
    }
    layout.bars.insert(layout.bars.end(), floating.begin(), floating.end());
    return layout;
}

bool CToolBarArray::Apply(const BarLayout& layout)
{
    DestroyBars();
    m_style = layout.style;
    std::optional<std::pair<Qt::ToolBarArea, int>> lastRow;
    for (const BarRecord& record : layout.bars) {
        std::vector<CommandId> ids;
        for (const std::uint32_t id : record.ids)
            ids.emplace_back(id);
        // Two bars of one id would make the frame's bars ambiguous.
        CStyleBar* bar = FindBar(record.id) ? nullptr : CreateBar(record.type, record.id, record.name, {});
        if (!bar) {
            DestroyBars();
            return false;
        }
        bar->m_bReadOnly = record.readOnly;
        bar->m_bFixedSize = record.fixedSize;
        bar->m_bVisible = record.visible;
        bar->m_bNonRemovable = record.nonRemovable;
        bar->SetData(record.records);
        if (record.fixedSize && record.type == BarType::Plain) {
            for (std::size_t k = 0; k < record.records.size() / ButtonRecordSize; ++k) {
                const CommandInfo* info = FindCommand(CommandId(ButtonRecordText(record.records, k)));
                bar->AddButtonText(info ? QString::fromUtf8(info->text).remove('&').section('\t', 0, 0) + '\n'
                                        : QString());
            }
            bar->m_bReadOnly = true;
        }
        bar->SetBTNData(record.name, ids);
        if (record.dock == DockState::Floating) {
            m_frame.addToolBar(Qt::TopToolBarArea, bar);
            FloatBar(*bar, OnScreen(ToQRect(record.point)));
            continue;
        }
        // Bars of one row were stored with the same distance from the edge; the next distance starts a new row.
        const Qt::ToolBarArea area = AreaOf(record.dockedTo);
        const QRect rect = ToQRect(record.point);
        const int edge = Horizontal(area) ? rect.top() : rect.left();
        const bool newRow = lastRow && lastRow->first == area && lastRow->second != edge;
        lastRow = {area, edge};
        DockBar(*bar, area, newRow);
    }
    return true;
}

// The bars' menu and setup

void CToolBarArray::ShowContextMenu(CStyleBar& bar, const QPoint& globalPos)
{
    QMenu menu(&m_frame);
    for (int k = 0; k < GetCount(); ++k) {
        CStyleBar* item = GetToolBar(k);
        QAction* action = menu.addAction(item->windowTitle());
        action->setCheckable(true);
        action->setChecked(item->m_bVisible);
        action->setEnabled(!IsHiddenByMode(*item));
        action->setData((Cmd::ToolbarFirst + k).Value());
    }
    menu.addSeparator();
    QAction* customize = menu.addAction(Str::CustomizeToolbar.Text());
    customize->setData((Cmd::ToolbarFirst + GetCount()).Value());
    customize->setEnabled(!bar.m_bReadOnly);
    QAction* tips = menu.addAction(QString::fromUtf8(FindCommand(Cmd::ToolbarTips)->text));
    tips->setCheckable(true);
    tips->setChecked(m_style & BarStyle::ToolTips);
    tips->setData(Cmd::ToolbarTips.Value());
    QPointer<CStyleBar> target(&bar);
    connect(&menu, &QMenu::triggered, this, [this, target](QAction* chosen) {
        // After the menu has closed, for a command may open a dialog.
        QMetaObject::invokeMethod(
            this,
            [this, target, command = CommandId(chosen->data().toUInt())] {
                if (target)
                    OnBarCommand(*target, command);
            },
            Qt::QueuedConnection);
    });
    menu.exec(globalPos);
}

void CToolBarArray::OnBarCommand(CStyleBar& bar, CommandId command)
{
    const int count = GetCount();
    if (command == Cmd::ToolbarTips) {
        SetStyle(m_style ^ BarStyle::ToolTips);
    } else if (command >= Cmd::ToolbarFirst && command - Cmd::ToolbarFirst < count) {
        CStyleBar* target = GetToolBar(command - Cmd::ToolbarFirst);
        ShowBar(*target, !target->m_bVisible);
    } else if (command == Cmd::ToolbarFirst + count) {
        RunCustomize(bar);
    }
}

void CToolBarArray::RunSetup()
{
    // The file holds the layout as it was, whatever becomes of this one.
    (void)SaveBarState();
    const BarLayout before = Capture();
    CToolBarSetup setup(*this);
    if (!setup.DoModal())
        Apply(before);
}

bool CToolBarArray::RunCustomize(CStyleBar& bar)
{
    if (bar.m_bReadOnly)
        return false;
    CCustomizeBarDialog dialog(bar, &m_frame);
    if (!dialog.DoModal())
        return false;
    bar.SetData({});
    bar.SetBTNData(bar.windowTitle(), dialog.Buttons());
    return true;
}

} // namespace kvx
