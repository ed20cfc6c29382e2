/*
 * Lets the user choose several fax files and previews the selected one in one of two ways. A path
 * ending in "pcx" goes through the inherited thumbnail code; any other is opened as a native fax
 * file, and the icon of its first page is shown.
 */
#include "doc/dialogs/FaxOpenFileDialog.h"

#include "pagefile/native/FXFile.h"
#include "res/Strings.h"

#include <QLabel>

namespace kvx {

CFaxOpenFileDialog::CFaxOpenFileDialog(QWidget* parent, const QString& title)
    : CImportImageFileDialog(true, Str::FaxFilesFilter, parent, title)
{
    AllowMultiSelect();
}

void CFaxOpenFileDialog::DrawFileIcon(const QString& path)
{
    InfoLine()->clear();
    if (path.size() > 4 && path.endsWith(QStringLiteral("pcx"), Qt::CaseInsensitive)) {
        Picture()->show();
        // One that cannot be read leaves what was shown.
        (void)DisplayGraphicThumbnail(path);
        return;
    }
    // Comes first, so that a file without an icon shows plain grey and not the picture of the file
    // before it.
    GreyTheIcon();
    (void)DrawFaxIcon(path);
}

bool CFaxOpenFileDialog::DrawFaxIcon(const QString& path)
{
    FXFile file(path);
    file.SetCurrentPage(0);
    const PageIcon icon = file.GetPageIcon();
    if (icon.IsEmpty())
        return false;
    // Set bits are white, as on a page.
    QImage image(icon.bits.data(), icon.bytesPerRow * 8, icon.Rows(), icon.bytesPerRow, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The image only borrows the icon's bits. The conversion makes a copy with its own memory.
    Picture()->setPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32)));
    return true;
}

} // namespace kvx
