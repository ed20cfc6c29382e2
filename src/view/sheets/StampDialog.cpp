#include "view/sheets/StampDialog.h"

#include "doc/dialogs/PreviewFileDialogs.h"
#include "pagefile/graphic/GrphImage.h"
#include "pagefile/graphic/ImagingLink.h"
#include "platform/gdi/DC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Modal.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "support/PathUtilities.h"
#include "view/sheets/DialogUnits.h"
#include "view/sheets/PreviewBox.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

constexpr int PathRole = Qt::UserRole;

/// The bare name of a file that lies in the cover directory itself; any other path as it is.
[[nodiscard]] QString StoredName(const QString& path)
{
    const QString directory = GetCoverDirectory();
    if (directory.isEmpty() || !path.startsWith(directory))
        return path;
    const QString name = path.mid(directory.size());
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ? path : name;
}

} // namespace

std::vector<StampEntry> LoadStampList()
{
    const QString directory = GetCoverDirectory();
    std::vector<StampEntry> stamps;
    for (const QString& value : g_IniFile.GetList(IniSection::Signature, IniKey::Stamp)) {
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        stamps.push_back({value.mid(comma + 1).left(CInsertStampDialog::MaxDescription),
                          PrependDirectory(value.left(comma), directory)});
    }
    return stamps;
}

bool SaveStampList(const std::vector<StampEntry>& stamps, QWidget* owner)
{
    QStringList values;
    for (const StampEntry& stamp : stamps)
        values << StoredName(stamp.path) + QLatin1Char(',') + stamp.description;
    if (g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, values))
        return true;
    MessageBox(Str::ErrorWritingFile.Text() + QStringLiteral("\n[") + SettingsFolder() + Str::SettingsFileName.Text() +
                   u']',
               {.icon = BoxIcon::Error, .title = Str::MessageCaption.Text(), .owner = owner});
    return false;
}

CInsertStampDialog::CInsertStampDialog(QWidget* owner)
    : CDialog(tr("Insert Stamp"), owner), m_list(new QListWidget), m_newButton(new QPushButton(tr("&New..."))),
      m_modifyButton(new QPushButton(tr("&Modify..."))), m_removeButton(new QPushButton(tr("&Remove..."))),
      m_previewBox(new QCheckBox(tr("&Preview image"))),
      m_preview(new CPreviewBox([this](CDC& dc, const CRect& client) { DrawPreview(dc, client); }, {100, 90}))
{
    m_list->setSortingEnabled(true);
    auto* label = new QLabel(tr("&Description:"));
    label->setBuddy(m_list);
    m_previewBox->setChecked(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_newButton, m_removeButton, m_modifyButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QGridLayout;
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_previewBox, 0, 2);
    layout->addWidget(m_preview, 1, 2, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    Content().addLayout(layout);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &CInsertStampDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, m_preview, &CPreviewBox::Redraw);
    connect(m_previewBox, &QCheckBox::toggled, m_preview, &CPreviewBox::Redraw);
    connect(m_newButton, &QPushButton::clicked, this, &CInsertStampDialog::OnNewStamp);
    connect(m_modifyButton, &QPushButton::clicked, this, &CInsertStampDialog::OnModifyStamp);
    connect(m_removeButton, &QPushButton::clicked, this, &CInsertStampDialog::OnRemoveStamp);
}

void CInsertStampDialog::OnInitDialog()
{
    // The keyboard goes through the list and its buttons, then OK and Cancel, then the preview.
    QWidget* previous = m_modifyButton;
    for (const auto role : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        if (QPushButton* button = Buttons().button(role)) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, m_previewBox);
    for (const StampEntry& entry : LoadStampList())
        AddEntry(entry);
    SelectStampByText({});
}

void CInsertStampDialog::AddEntry(const StampEntry& entry)
{
    auto* item = new QListWidgetItem(entry.description);
    item->setData(PathRole, entry.path);
    m_list->addItem(item);
}

StampEntry CInsertStampDialog::EntryOf(const QListWidgetItem& item) const
{
    return {item.text(), item.data(PathRole).toString()};
}

void CInsertStampDialog::UpdateButtons()
{
    const bool any = m_list->count() > 0;
    m_modifyButton->setEnabled(any);
    m_removeButton->setEnabled(any);
    if (!any)
        m_newButton->setFocus();
}

void CInsertStampDialog::SelectStampByText(const QString& description)
{
    UpdateButtons();
    if (m_list->count() == 0)
        return;
    const QList<QListWidgetItem*> found = m_list->findItems(description, Qt::MatchFixedString);
    if (!description.isEmpty() && !found.isEmpty())
        m_list->setCurrentItem(found.constFirst());
    else
        m_list->setCurrentRow(0);
}

void CInsertStampDialog::SelectStampByIndex(int index)
{
    UpdateButtons();
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::min(index, m_list->count() - 1));
}

std::optional<StampEntry> CInsertStampDialog::AskForStamp(const StampEntry& entry)
{
    CNewStampFileDialog dialog(true, CImagingLink::GetFileFilter(), this, Str::SelectGraphicTitle);
    dialog.SetUnits(static_cast<int>(DialogUnits(this)));
    if (entry.path.isEmpty()) {
        // A new stamp starts where the last graphic was chosen.
        dialog.SetupIniSection(IniSection::Viewer);
        dialog.SetupIniPreview(IniKey::PreviewGraphic);
        dialog.SetupIniDir(IniKey::DialogDirectory);
    } else {
        dialog.SelectFilterOf(entry.path);
        dialog.selectFile(entry.path);
        dialog.SetDescription(entry.description);
    }
    if (!dialog.DoModal())
        return std::nullopt;
    return StampEntry{dialog.GetDescription(), QFileInfo(dialog.GetPathName()).absoluteFilePath()};
}

void CInsertStampDialog::OnNewStamp()
{
    const std::optional<StampEntry> entry = AskForStamp({});
    if (!entry)
        return;
    AddEntry(*entry);
    m_listChanged = true;
    SelectStampByText(entry->description);
}

void CInsertStampDialog::OnModifyStamp()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const StampEntry old = EntryOf(*item);
    const std::optional<StampEntry> entry = AskForStamp(old);
    if (!entry || (entry->path.compare(old.path, Qt::CaseInsensitive) == 0 &&
                   entry->description.compare(old.description, Qt::CaseInsensitive) == 0))
        return;
    delete item;
    AddEntry(*entry);
    m_listChanged = true;
    SelectStampByText(entry->description);
}

void CInsertStampDialog::OnRemoveStamp()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    if (MessageBox(
            Str::AskRemoveStamp,
            {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question, .title = Str::RemoveStampTitle, .owner = this}) !=
        BoxAnswer::Yes)
        return;
    delete m_list->takeItem(row);
    m_listChanged = true;
    SelectStampByIndex(row);
}

bool CInsertStampDialog::OnOK()
{
    if (const QListWidgetItem* item = m_list->currentItem()) {
        m_selectedFile = item->data(PathRole).toString();
        QFile file(m_selectedFile);
        if (!file.open(QIODevice::ReadOnly)) {
            MessageBox(Str::FileDoesNotExist, {.owner = this});
            // The stamp can be mended at once: its entry opens for a new file.
            QMetaObject::invokeMethod(this, &CInsertStampDialog::OnModifyStamp, Qt::QueuedConnection);
            return false;
        }
    }
    if (m_listChanged) {
        std::vector<StampEntry> stamps;
        stamps.reserve(m_list->count());
        for (int row = 0; row < m_list->count(); ++row)
            stamps.push_back(EntryOf(*m_list->item(row)));
        // The dialog stays open with the list as it is, to be kept once the file can take it, or dropped.
        if (!SaveStampList(stamps, this))
            return false;
        m_listChanged = false;
    }
    return true;
}

void CInsertStampDialog::DrawPreview(CDC& dc, const CRect& client) const
{
    dc.FillSolidRect(client, Color::LightGrey);
    const QListWidgetItem* item = m_list->currentItem();
    if (!m_previewBox->isChecked() || !item)
        return;
    CGrphImage image;
    // A graphic that cannot be read leaves the area grey.
    if (image.Open(item->data(PathRole).toString()))
        image.DrawPreview(dc, client);
}

} // namespace kvx
