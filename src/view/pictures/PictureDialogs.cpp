/*
 * Three modal dialogs handle pictures: one picks a picture file to insert, one picks which
 * clipboard format to paste, and one maintains the linked pictures of a page. The first two copy
 * their widgets into members in OnOK, so their getters mean something only after an accepted OK.
 * The links dialog stores no result: its buttons act at once on the objects it was handed, and its
 * list is rebuilt when a link changes or is broken.
 */
#include "view/pictures/PictureDialogs.h"

#include "annot/pictures/DrawOleObj.h"
#include "doc/dialogs/BaseFileDialog.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {

namespace {

/// Asks for a picture file to read. Empty when cancelled.
QString AskForPicture(QWidget* parent, const QString& start)
{
    // The patterns come from the formats that Qt can read at run time. With just png and bmp the
    // filter would be "Pictures|*.png;*.bmp|All Files|*.*|".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append("*." + QString::fromLatin1(format));
    const QString filter =
        QObject::tr("Pictures") + '|' + patterns.join(';') + '|' + QObject::tr("All Files") + "|*.*|";
    CBaseFileDialog dialog(true, filter, parent, QObject::tr("Browse"));
    dialog.setDirectory(start);
    return dialog.DoModal() ? dialog.GetPathName() : QString();
}

} // namespace

// Insert Object

CInsertObjectDialog::CInsertObjectDialog(QWidget* owner)
    : CDialog(tr("Insert Object"), owner), m_file(new QLineEdit), m_link(new QCheckBox(tr("&Link")))
{
    auto* createNew = new QRadioButton(tr("Create &New"));
    createNew->setEnabled(false);
    auto* fromFile = new QRadioButton(tr("Create from &File"));
    fromFile->setChecked(true);
    auto* label = new QLabel(tr("F&ile:"));
    label->setBuddy(m_file);
    auto* browse = new QPushButton(tr("&Browse..."));
    connect(browse, &QPushButton::clicked, this, &CInsertObjectDialog::OnBrowse);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(label);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    Content().addWidget(createNew);
    Content().addWidget(fromFile);
    Content().addLayout(fileRow);
    Content().addWidget(m_link);
}

void CInsertObjectDialog::OnBrowse()
{
    // Browsing starts in the folder of the file already typed: "C:/in/a.png" opens "C:/in". A
    // cancel leaves the typed text as it was.
    const QString chosen = AskForPicture(this, QFileInfo(m_file->text()).path());
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

// An empty field, a missing file and a folder all fail isFile and keep the dialog open. Whether
// the file really holds a picture is not tested here. The members are written only after the test,
// so a refused OK leaves them unchanged.
bool CInsertObjectDialog::OnOK()
{
    if (!QFileInfo(m_file->text()).isFile()) {
        RefuseField(*m_file, tr("Choose the file of a picture."));
        return false;
    }
    m_path = m_file->text();
    m_isLink = m_link->isChecked();
    return true;
}

// Paste Special

CPasteSpecialDialog::CPasteSpecialDialog(QWidget* owner, bool objects, bool picture, bool linkable)
    : CDialog(tr("Paste Special"), owner), m_formats(new QListWidget), m_pasteLink(new QRadioButton(tr("Paste &Link")))
{
    auto* paste = new QRadioButton(tr("&Paste"));
    paste->setChecked(true);
    m_pasteLink->setEnabled(false);
    auto* label = new QLabel(tr("&As:"));
    label->setBuddy(m_formats);
    // Row i of the list stands for m_choices[i], so an item and its choice must be added together.
    // With only a picture on offer, row 0 is Choice::Picture.
    if (objects) {
        m_formats->addItem(Str::ObjectsClipboardDescription.Text());
        m_choices.push_back(Choice::Objects);
    }
    if (picture) {
        m_formats->addItem(tr("Picture"));
        m_choices.push_back(Choice::Picture);
    }
    // Connected before the first row is selected below, so that this selection already sets the
    // state of Paste Link. The row is -1 when nothing is current, hence the test before indexing.
    connect(m_formats, &QListWidget::currentRowChanged, this, [this, paste, linkable](int row) {
        const bool canLink = linkable && row >= 0 && m_choices[static_cast<std::size_t>(row)] == Choice::Picture;
        m_pasteLink->setEnabled(canLink);
        // Disabling a radio button does not uncheck it, so moving from a linkable picture to the
        // objects has to put the mark back on Paste.
        if (!canLink)
            paste->setChecked(true);
    });
    m_formats->setCurrentRow(0);

    Content().addWidget(paste);
    Content().addWidget(m_pasteLink);
    Content().addWidget(label);
    Content().addWidget(m_formats);
}

bool CPasteSpecialDialog::OnOK()
{
    const int row = m_formats->currentRow();
    // With neither format on offer the list is empty and OK is refused.
    if (row < 0)
        return false;
    m_choice = m_choices[static_cast<std::size_t>(row)];
    m_isLink = m_pasteLink->isEnabled() && m_pasteLink->isChecked();
    return true;
}

// Links

CLinksDialog::CLinksDialog(QWidget* owner, std::vector<CDrawOleObj*> links)
    : CDialog(tr("Links"), owner), m_links(std::move(links)), m_list(new QListWidget)
{
    auto* label = new QLabel(tr("&Links:"));
    label->setBuddy(m_list);
    auto* update = new QPushButton(tr("&Update Now"));
    auto* change = new QPushButton(tr("&Change Source..."));
    auto* breakLink = new QPushButton(tr("&Break Link"));
    connect(update, &QPushButton::clicked, this, &CLinksDialog::OnUpdateNow);
    connect(change, &QPushButton::clicked, this, &CLinksDialog::OnChangeSource);
    connect(breakLink, &QPushButton::clicked, this, &CLinksDialog::OnBreakLink);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(update);
    buttons->addWidget(change);
    buttons->addWidget(breakLink);
    Content().addWidget(label);
    Content().addWidget(m_list);
    Content().addLayout(buttons);
    // There is nothing to confirm or undo, since each button has already taken effect, so Close is
    // enough.
    Buttons().setStandardButtons(QDialogButtonBox::Close);
    Refill();
}

// The row serves as an index into m_links because Refill adds one item per object in the same
// order. Null when no row is selected.
CDrawOleObj* CLinksDialog::Current() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < static_cast<int>(m_links.size()) ? m_links[static_cast<std::size_t>(row)] : nullptr;
}

// The row is read first because clearing the list loses it. The third entry, row 2, is selected
// again afterwards; on the first fill -1 becomes 0, which selects the first entry.
void CLinksDialog::Refill()
{
    const int row = m_list->currentRow();
    m_list->clear();
    for (const CDrawOleObj* object : m_links)
        m_list->addItem(object->GetItem().IsLink() ? object->GetItem().GetLinkPath() : tr("(no longer linked)"));
    m_list->setCurrentRow(std::max(row, 0));
}

// Nothing happens without a selection or for an object whose link was broken earlier; the message
// appears only when the update itself fails.
void CLinksDialog::OnUpdateNow()
{
    CDrawOleObj* object = Current();
    if (object && object->GetItem().IsLink() && !object->GetItem().UpdateLink())
        MessageBox(tr("The linked file holds no picture. The last picture is kept."), {.owner = this});
}

// The file dialog opens in the folder of the present link, and cancelling it changes nothing. The
// list is refilled after a failure too, so it shows whatever path the item then holds.
void CLinksDialog::OnChangeSource()
{
    CDrawOleObj* object = Current();
    if (!object || !object->GetItem().IsLink())
        return;
    const QString chosen = AskForPicture(this, QFileInfo(object->GetItem().GetLinkPath()).path());
    if (chosen.isEmpty())
        return;
    if (!object->GetItem().ChangeSource(chosen))
        MessageBox(tr("The file holds no picture. The link is kept as it was."), {.owner = this});
    Refill();
}

// The object stays in m_links, which keeps rows and indices in step. Its entry then reads as no
// longer linked, and the IsLink tests make the buttons ignore it.
void CLinksDialog::OnBreakLink()
{
    if (CDrawOleObj* object = Current(); object && object->GetItem().IsLink()) {
        object->GetItem().BreakLink();
        Refill();
    }
}

} // namespace kvx
