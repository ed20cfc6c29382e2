#include "platform/QtGeometry.h"
#include "res/Commands.h"
#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

// The arrangement of the bars as registry.ini keeps it: taken from the frame, and put back.

namespace kvx {
namespace {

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
        record.point = FromQt(window->geometry());
    } else {
        const Qt::ToolBarArea area = m_frame.toolBarArea(&bar);
        record.dockedTo = std::find_if(std::begin(Sides), std::end(Sides), [area](const Side& side) {
                              return side.area == area;
                          })->dockBar;
        record.point = FromQt(bar.geometry());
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
            return EdgeOrder(side.area, ToQt(a.point)) < EdgeOrder(side.area, ToQt(b.point));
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
            FloatBar(*bar, OnScreen(ToQt(record.point)));
            continue;
        }
        // Bars of one row were stored with the same distance from the edge; the next distance starts a new row.
        const Qt::ToolBarArea area = AreaOf(record.dockedTo);
        const QRect rect = ToQt(record.point);
        const int edge = Horizontal(area) ? rect.top() : rect.left();
        const bool newRow = lastRow && lastRow->first == area && lastRow->second != edge;
        lastRow = {area, edge};
        DockBar(*bar, area, newRow);
    }
    return true;
}

} // namespace kvx
