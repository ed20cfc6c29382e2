/*
 * Owns the toolbars of a frame from creation to deletion and decides which of them are on the
 * screen. Bars come from a saved layout, from the default definitions or from the user, and all
 * pass through CreateBar, which leaves docking to its caller. Visibility combines the user's
 * setting, the frame's mode and two switches for all bars, and UpdateVisibility applies the result
 * to the bar or to its tool window. Menu choices are queued and come back through OnBarCommand as
 * numbers counted from Cmd::ToolbarFirst.
 */
#include "view/toolbars/ToolBarArray.h"

#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace kvx {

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
    // Starts by destroying whatever bars exist, so defaults are never added to bars already there.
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
    for (const BarDefinition& definition : m_defaultBars)
        (void)MakeDefaultBar(definition);
}

CStyleBar* CToolBarArray::MakeDefaultBar(const BarDefinition& definition)
{
    const BarType type = definition.type;
    CStyleBar* bar = CreateBar(type, definition.name.number, definition.name.Text(), definition.ids);
    if (!bar)
        return nullptr;
    bar->m_bNonRemovable = true;
    // Bars with controls of their own cannot be customised: RunCustomize refuses a read-only bar,
    // and its menu entry is disabled.
    bar->m_bReadOnly = type != BarType::Plain;
    // The break has to be in place before the bar is added, since it is the next bar that starts
    // the new row.
    if (definition.newRow)
        m_frame.addToolBarBreak(Qt::TopToolBarArea);
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    UpdateVisibility(*bar);
    return bar;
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
    // A bar that fails here is not yet in m_bars or docked in the frame, so deleting it is all the
    // undoing needed.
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
    // Qt reports here that the user has dragged the bar out of its dock. The connection ends with
    // the bar, its sender, so the captured pointer is not used after that.
    connect(bar, &QToolBar::topLevelChanged, this, [this, bar](bool floating) {
        if (floating)
            TakeOverQtFloat(*bar);
    });
    m_bars.emplace_back(bar);
}

void CToolBarArray::DestroyBars()
{
    // The list is emptied first, so lookups made while the bars are being deleted find none of
    // them.
    for (const QPointer<CStyleBar>& bar : std::exchange(m_bars, {})) {
        if (!bar)
            continue;
        // The window goes before its bar, because the handlers connected to its signals hold a
        // reference to the bar. A docked bar has a null window here, which delete ignores.
        delete bar->FloatingWindow();
        m_frame.removeToolBar(bar);
        delete bar.data();
    }
}

CStyleBar* CToolBarArray::GetToolBar(int index) const
{
    // Null for an index out of range, and also for an entry whose bar has been destroyed
    // elsewhere.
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
    // Takes one more than the highest id in use and fills no holes: bars 3 and 7 lead to 8, and an
    // empty array to 1.
    for (const QPointer<CStyleBar>& bar : m_bars)
        id = std::max(id, bar ? bar->GetID() : 0);
    CStyleBar* bar = CreateBar(BarType::Plain, id + 1, name, ids);
    if (!bar)
        return nullptr;
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    UpdateVisibility(*bar);
    return bar;
}

CStyleBar* CToolBarArray::MakeCaptionBar(StringId name, std::span<const CommandId> commands)
{
    CStyleBar* bar = FindBar(name.number);
    if (!bar)
        bar = CreateNewBar(name.Text(), commands);
    // AddButtonText only appends, so a bar that already has captions is returned as it is; a
    // second pass would double them.
    if (!bar || !bar->Captions().isEmpty())
        return bar;
    for (const CommandId id : commands) {
        // The line break put between prompt and tip makes even a one-line prompt count as a
        // caption, since AddButtonText keeps only what stands before the first break.
        if (const CommandInfo* info = FindCommand(id))
            bar->AddButtonText(QString::fromUtf8(info->prompt) + '\n' + QString::fromUtf8(info->tip));
    }
    bar->m_bReadOnly = true;
    bar->m_bFixedSize = true;
    // Set again after the captions and m_bFixedSize, because the rebuild reads both to choose text
    // buttons and their width.
    bar->SetBTNData(bar->windowTitle(), commands);
    return bar;
}

bool CToolBarArray::DeleteBar(CStyleBar& bar)
{
    if (bar.m_bNonRemovable)
        return false;
    // Done while the bar still lives: once it is deleted, its entry turns null and could no longer
    // be matched.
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
        // The bar is resized before its tool window is remade, so that the new window is built
        // from the new button sizes.
        bar->ApplyStyle(style);
        // A tool window shows its bar's buttons as they were when it was made.
        if (CFloatingBarWindow* window = bar->FloatingWindow())
            FloatBar(*bar, window->geometry());
    }
}

bool CToolBarArray::AreBarsVisible() const
{
    // isHidden tells whether a widget was itself put away, so the answer holds even while the
    // frame is not on the screen. A floating bar is always hidden itself, hence the question goes
    // to its window.
    return std::any_of(m_bars.begin(), m_bars.end(), [](const QPointer<CStyleBar>& bar) {
        return bar && (bar->FloatingWindow() ? !bar->FloatingWindow()->isHidden() : !bar->isHidden());
    });
}

// Visibility

void CToolBarArray::ShowBar(CStyleBar& bar, bool show)
{
    bar.m_bVisible = show;
    UpdateVisibility(bar);
}

void CToolBarArray::SetHiddenByMode(int id, bool hidden)
{
    // Erasing first keeps an id in the list at most once, so one call with false undoes any number
    // of calls with true. An id may be listed before its bar exists; the bar is then hidden when
    // UpdateVisibility first runs for it.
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
    // All four must agree. A bar the user wants, put away by the mode, comes back when the mode
    // lets go, because m_bVisible was never touched.
    return bar.m_bVisible && !IsHiddenByMode(bar) && m_barsOn && m_activeShown;
}

void CToolBarArray::UpdateVisibility(CStyleBar& bar)
{
    const bool shown = IsShown(bar);
    if (CFloatingBarWindow* window = bar.FloatingWindow()) {
        // The bar stays hidden as long as it floats; its tool window is what the user sees.
        bar.hide();
        window->setVisible(shown);
    } else {
        bar.setVisible(shown);
    }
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
        // While the mode hides a bar, switching m_bVisible would show nothing, so the entry is
        // disabled.
        action->setEnabled(!IsHiddenByMode(*item));
        // Entries are numbered by index: with three bars they are ToolbarFirst + 0 to + 2, and
        // customising takes + 3. OnBarCommand decodes them by the same count, so the two must
        // change together.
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
    // The command runs later from the event queue, when the bar may be gone; the pointer is then
    // null and the command is dropped.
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
        // Flips the tips bit alone: 0x21 becomes 0x20, and 0x21 again the next time. Going through
        // SetStyle passes the word to every bar, whose event filter reads it.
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
    // Cancelling destroys the bars and makes them anew from the snapshot, so a CStyleBar pointer
    // taken before this call must not be used after it.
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
    // Without this, GetData would go on returning the records of the old buttons and the next save
    // would store them.
    bar.SetData({});
    bar.SetBTNData(bar.windowTitle(), dialog.Buttons());
    return true;
}

} // namespace kvx
