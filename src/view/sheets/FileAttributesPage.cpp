/*
 * Builds a property page of labelled text fields and fills them when the dialog opens, from the
 * file system and from the page object. The constructor creates the fields empty and names each
 * one after its untranslated label. SetField and GetField look a field up by that name, so the
 * label strings are the keys that tie the tables, the filling code and callers together.
 * ShowFileAttributes runs the page on a modal sheet of its own.
 */
#include "view/sheets/FileAttributesPage.h"

#include "doc/pages/Page.h"
#include "platform/window/PropertySheet.h"
#include "res/Strings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace kvx {
namespace {

const QString Separator = QStringLiteral(", ");

// The labels of the fields, in their order on the page, and the group that each belongs to.
const std::array<const char*, 2> TopFields{QT_TRANSLATE_NOOP("kvx::RFileAttributes", "File name"),
                                           QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Description")};
// The strings of these tables serve twice: translated, as the visible label, and unchanged, as the
// object name of the field. QT_TRANSLATE_NOOP only marks them for translation; AddFields does the
// lookup. A string changed here must also change in OnInitDialog, or its field stays blank.
const std::array<const char*, 5> FileFields{QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Date created"),
                                            QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Date modified"),
                                            QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Date accessed"),
                                            QT_TRANSLATE_NOOP("kvx::RFileAttributes", "File size"),
                                            QT_TRANSLATE_NOOP("kvx::RFileAttributes", "File attribute")};
const std::array<const char*, 6> HeaderFields{QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Width"),
                                              QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Height"),
                                              QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Data type"),
                                              QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Annotation objects"),
                                              QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Pages"),
                                              QT_TRANSLATE_NOOP("kvx::RFileAttributes", "Resolution")};

[[nodiscard]] QString FormatTime(const QDateTime& time)
{
    const QLocale locale;
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(time.time(), QLocale::ShortFormat);
}

// A kind that is not listed gives an empty text, which leaves the "Data type" field blank.
[[nodiscard]] QString DataTypeText(FileKind kind)
{
    switch (kind) {
    case FileKind::Native:
        return Str::FormatFxs;
    case FileKind::Pcx:
        return Str::FormatPcx;
    case FileKind::Dcx:
        return Str::FormatDcx;
    case FileKind::Cover:
        return Str::FormatCoverPage;
    case FileKind::EncodedBft:
        return Str::FormatBft;
    case FileKind::NativeMultiPage:
        return Str::FormatFxm;
    case FileKind::Text:
        return Str::FormatTextFile;
    case FileKind::Bmp:
        return Str::FormatBmp;
    case FileKind::Tiff:
        return Str::FormatTiff;
    default:
        return {};
    }
}

// The object name keeps the source text while the row shows the translation with a colon. Were the
// translated text the name, SetField("File size") would find nothing in another language.
void AddFields(QFormLayout& form, std::span<const char* const> labels)
{
    for (const char* label : labels) {
        auto* field = new QLabel;
        field->setObjectName(QString::fromLatin1(label));
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form.addRow(RFileAttributes::tr(label) + QLatin1Char(':'), field);
    }
}

} // namespace

RFileAttributes::RFileAttributes(CBasePage& page) : CPropertyPage(tr("File Attributes")), m_page(page)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    AddFields(*top, TopFields);
    layout->addLayout(top);
    for (const auto& [title, labels] :
         {std::pair{tr("File attributes"), std::span<const char* const>(FileFields)},
          std::pair{tr("File header information"), std::span<const char* const>(HeaderFields)}}) {
        auto* group = new QGroupBox(title);
        // The group owns its form layout, and the page takes the group over with addWidget.
        // findChild searches the whole tree below the page, so it also reaches the fields inside
        // the groups.
        AddFields(*new QFormLayout(group), labels);
        layout->addWidget(group);
    }
    layout->addStretch();
}

// An unknown label gives an empty string, just as a field that was never filled does.
QString RFileAttributes::GetField(const QString& label) const
{
    const auto* field = findChild<QLabel*>(label);
    return field ? field->text() : QString();
}

// A label that matches no field is passed over silently, so a misspelt one shows only as a blank
// field.
void RFileAttributes::SetField(const QString& label, const QString& text)
{
    if (auto* field = findChild<QLabel*>(label))
        field->setText(text);
}

QString RFileAttributes::AttributeText(const QString& path)
{
    const QFileInfo info(path);
    QString text;
    // The file system keeps no archive, system or volume marks. A file that its owner may not write is read-only,
    // whoever looks at it, and a dot file is hidden.
    const bool readOnly = !info.permission(QFile::WriteOwner);
    const bool hidden = info.fileName().startsWith(QLatin1Char('.'));
    // The normal mark stands alone: it is given only when none of the three others applies. The
    // others add up, so a write-protected dot directory gets read-only, hidden and directory, in
    // that order.
    if (!readOnly && !hidden && !info.isDir())
        text += Str::AttributeNormal + Separator;
    if (readOnly)
        text += Str::AttributeReadOnly + Separator;
    if (hidden)
        text += Str::AttributeHidden + Separator;
    if (info.isDir())
        text += Str::AttributeDirectory + Separator;
    return text;
}

void RFileAttributes::OnInitDialog()
{
    const QString path = m_page.GetFileName();
    const QFileInfo info(path);
    // Without a file on disk there is nothing to measure. The remaining fields keep the empty text
    // that they were created with.
    if (path.isEmpty() || !info.exists()) {
        SetField("File name", Str::NoFile);
        return;
    }
    SetField("File name", QDir::toNativeSeparators(path));
    const QDateTime born = info.birthTime();
    // Not every file system records a creation time. The time of the last metadata change then
    // stands in for it.
    SetField("Date created", FormatTime(born.isValid() ? born : info.metadataChangeTime()));
    SetField("Date modified", FormatTime(info.lastModified()));
    SetField("Date accessed", FormatTime(info.lastRead()));
    SetField("File size", QString::number(info.size()));
    SetField("File attribute", AttributeText(path));
    SetField("Width", QString::number(static_cast<std::uint16_t>(m_page.GetWidth())));
    SetField("Height", QString::number(static_cast<std::uint16_t>(m_page.GetHeight())));
    // One page is the default. It is replaced below only when an open page file can give its own
    // count.
    SetField("Pages", QStringLiteral("1"));

    QString dataType;
    // Only a CPage knows its file type and page file. For another kind of page the data type stays
    // empty and the page count stays 1.
    if (const auto* page = dynamic_cast<const CPage*>(&m_page)) {
        dataType = DataTypeText(page->GetFileType());
        FXFile* file = page->GetPageFile();
        const bool native = page->GetFileType() == FileKind::Native;
        // Both native kinds carry a description and a page count, but the file may be null, and
        // then the defaults remain. A missing description shows as empty text.
        if (file && (native || page->GetFileType() == FileKind::NativeMultiPage)) {
            SetField("Description", file->GetFileDescription().value_or(QString()));
            SetField("Pages", QString::number(static_cast<std::uint16_t>(file->GetPageCount())));
        }
        // Coding and resolution are shown for the single-page native kind only. The coding is
        // appended to the format name, so the field reads as the format, a comma and the Group 3
        // or Group 4 text.
        if (file && native) {
            dataType += Separator + (file->GetCodingType() == CodingMode::Group4 ? Str::CodingGroup4.Text()
                                                                                 : Str::CodingGroup3.Text());
            SetField("Resolution", file->GetPageHeader().GetFine() != 0 ? Str::HighResolution : Str::LowResolution);
        }
    }
    SetField("Data type", dataType);
    SetField("Annotation objects", QString::number(m_page.GetAnnotList().GetCount()));
}

void ShowFileAttributes(CBasePage& page, QWidget* owner)
{
    // The sheet lives on the stack and DoModal returns only after it closes, so the page reference
    // that RFileAttributes keeps stays valid as long as it is used. The result is ignored because
    // the page changes nothing.
    CPropertySheet sheet(Str::PropertiesTitle, owner);
    sheet.AddPage<RFileAttributes>(page);
    (void)sheet.DoModal();
}

} // namespace kvx
