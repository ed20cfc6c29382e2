#include "view/toolbars/ToolBarSetup.h"

#include "res/Commands.h"
#include "res/Icons.h"
#include "res/Strings.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

constexpr int BarIndexRole = Qt::UserRole;
constexpr int CommandRole = Qt::UserRole;

QString CommandLabel(CommandId id)
{
    const CommandInfo* info = FindCommand(id);
    if (!info)
        return QString::number(id.Value());
    return QString::fromUtf8(*info->tip ? info->tip : info->text).remove('&');
}

QListWidgetItem* CommandItem(CommandId id)
{
    auto* item =
        id ? new QListWidgetItem(CommandIcon(id), CommandLabel(id)) : new QListWidgetItem(Str::ButtonSeparator.Text());
    item->setData(CommandRole, id.Value());
    return item;
}

QPushButton* AddButton(QGridLayout& grid, StringId text, int row, int column)
{
    auto* button = new QPushButton(text.Text());
    button->setAutoDefault(false);
    grid.addWidget(button, row, column);
    return button;
}

} // namespace

CToolBarSetup::CToolBarSetup(CToolBarArray& array)
    : CDialog(Str::ToolbarPropertiesTitle.Text(), &array.Frame()), m_array(array), m_bars(new QListWidget),
      m_name(new QLineEdit), m_new(new QPushButton(Str::NewToolbar.Text())),
      m_delete(new QPushButton(Str::DeleteToolbar.Text())), m_customize(new QPushButton(Str::CustomizeToolbar.Text())),
      m_large(new QCheckBox(Str::LargeButtons.Text())), m_tips(new QCheckBox(Str::ShowToolTips.Text()))
{
    auto* list = new QLabel(Str::ToolbarListLabel.Text());
    list->setBuddy(m_bars);
    auto* name = new QLabel(Str::ToolbarNameLabel.Text());
    name->setBuddy(m_name);
    auto* grid = new QGridLayout;
    grid->addWidget(list, 0, 0);
    grid->addWidget(m_bars, 1, 0, 4, 1);
    for (QPushButton* button : {m_new, m_delete, m_customize})
        button->setAutoDefault(false);
    grid->addWidget(m_new, 1, 1);
    grid->addWidget(m_delete, 2, 1);
    grid->addWidget(m_customize, 3, 1);
    grid->addWidget(name, 5, 0);
    grid->addWidget(m_name, 6, 0);
    grid->addWidget(m_large, 7, 0);
    grid->addWidget(m_tips, 8, 0);
    Content().addLayout(grid);

    m_large->setChecked(array.GetStyle() & BarStyle::Large);
    m_tips->setChecked(array.GetStyle() & BarStyle::ToolTips);
    m_name->setText(Str::DefaultNewToolbarName.Format(array.GetCount() + 1));
    Fill();

    connect(m_bars, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (CStyleBar* bar = m_array.GetToolBar(item->data(BarIndexRole).toInt()))
            m_array.ShowBar(*bar, item->checkState() == Qt::Checked);
    });
    connect(m_bars, &QListWidget::currentRowChanged, this, &CToolBarSetup::UpdateButtons);
    connect(m_new, &QPushButton::clicked, this, &CToolBarSetup::OnNew);
    connect(m_delete, &QPushButton::clicked, this, &CToolBarSetup::OnDelete);
    connect(m_customize, &QPushButton::clicked, this, &CToolBarSetup::OnCustomize);
    connect(m_large, &QCheckBox::toggled, this, [this](bool on) {
        m_array.SetStyle(on ? m_array.GetStyle() | BarStyle::Large : m_array.GetStyle() & ~BarStyle::Large);
    });
    connect(m_tips, &QCheckBox::toggled, this, [this](bool on) {
        m_array.SetStyle(on ? m_array.GetStyle() | BarStyle::ToolTips : m_array.GetStyle() & ~BarStyle::ToolTips);
    });
}

void CToolBarSetup::Fill()
{
    const QSignalBlocker block(m_bars);
    m_bars->clear();
    for (int index = 0; index < m_array.GetCount(); ++index) {
        CStyleBar* bar = m_array.GetToolBar(index);
        auto* item = new QListWidgetItem(bar->windowTitle(), m_bars);
        item->setData(BarIndexRole, index);
        item->setCheckState(bar->m_bVisible ? Qt::Checked : Qt::Unchecked);
        // A bar that the frame's mode puts away is listed, but its setting waits for that mode.
        if (m_array.IsHiddenByMode(*bar))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    m_bars->setCurrentRow(m_bars->count() > 0 ? 0 : -1);
    UpdateButtons();
}

CStyleBar* CToolBarSetup::CurrentBar() const
{
    const QListWidgetItem* item = m_bars->currentItem();
    return item ? m_array.GetToolBar(item->data(BarIndexRole).toInt()) : nullptr;
}

void CToolBarSetup::UpdateButtons()
{
    const CStyleBar* bar = CurrentBar();
    m_delete->setEnabled(bar && !bar->m_bNonRemovable);
    m_customize->setEnabled(bar && !bar->m_bReadOnly);
}

void CToolBarSetup::OnNew()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        RefuseField(*m_name, Str::ToolbarNameLabel.Text().remove('&').remove(':'));
        return;
    }
    // A new bar starts with the first button on offer, so that it can be seen and given more.
    const CommandId first[] = {ToolbarCommands().front()};
    if (!m_array.CreateNewBar(name, first))
        return;
    Fill();
    m_bars->setCurrentRow(m_bars->count() - 1);
    m_name->setText(Str::DefaultNewToolbarName.Format(m_array.GetCount() + 1));
}

void CToolBarSetup::OnDelete()
{
    if (CStyleBar* bar = CurrentBar(); bar && m_array.DeleteBar(*bar))
        Fill();
}

void CToolBarSetup::OnCustomize()
{
    if (CStyleBar* bar = CurrentBar())
        m_array.RunCustomize(*bar);
}

// Customising one bar

CCustomizeBarDialog::CCustomizeBarDialog(const CStyleBar& bar, QWidget* owner)
    : CDialog(Str::CustomizeToolbarTitle.Text(), owner), m_buttons(bar.Buttons()), m_available(new QListWidget),
      m_onBar(new QListWidget)
{
    setWindowTitle(Str::CustomizeToolbarTitle.Text() + " - " + bar.windowTitle());
    auto* grid = new QGridLayout;
    auto* availableLabel = new QLabel(Str::AvailableButtons.Text());
    availableLabel->setBuddy(m_available);
    auto* onBarLabel = new QLabel(Str::ToolbarButtons.Text());
    onBarLabel->setBuddy(m_onBar);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(onBarLabel, 0, 2);
    grid->addWidget(m_available, 1, 0, 5, 1);
    grid->addWidget(m_onBar, 1, 2, 5, 1);
    QPushButton* add = AddButton(*grid, Str::AddButton, 1, 1);
    QPushButton* remove = AddButton(*grid, Str::RemoveButton, 2, 1);
    QPushButton* up = AddButton(*grid, Str::MoveButtonUp, 3, 1);
    QPushButton* down = AddButton(*grid, Str::MoveButtonDown, 4, 1);
    Content().addLayout(grid);

    m_available->addItem(CommandItem({}));
    for (const CommandId id : ToolbarCommands())
        m_available->addItem(CommandItem(id));
    m_available->setCurrentRow(0);
    FillBar();

    connect(add, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = m_available->currentItem();
        if (!item)
            return;
        const int at = m_onBar->currentRow() < 0 ? static_cast<int>(m_buttons.size()) : m_onBar->currentRow() + 1;
        m_buttons.insert(m_buttons.begin() + at, CommandId(item->data(CommandRole).toUInt()));
        FillBar();
        m_onBar->setCurrentRow(at);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_onBar->currentRow();
        if (row < 0)
            return;
        m_buttons.erase(m_buttons.begin() + row);
        FillBar();
        m_onBar->setCurrentRow(std::min(row, static_cast<int>(m_buttons.size()) - 1));
    });
    connect(up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { Move(1); });
}

void CCustomizeBarDialog::FillBar()
{
    m_onBar->clear();
    for (const CommandId id : m_buttons)
        m_onBar->addItem(CommandItem(id));
}

void CCustomizeBarDialog::Move(int step)
{
    const int row = m_onBar->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= static_cast<int>(m_buttons.size()))
        return;
    std::swap(m_buttons[static_cast<std::size_t>(row)], m_buttons[static_cast<std::size_t>(to)]);
    FillBar();
    m_onBar->setCurrentRow(to);
}

} // namespace kvx
