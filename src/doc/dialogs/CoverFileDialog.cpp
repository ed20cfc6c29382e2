/*
 * Shows a preview for choosing a cover page file: the selected file is drawn as an icon into an
 * image of the picture label's size, and the description from the same file object goes on the
 * line below.
 */
#include "doc/dialogs/CoverFileDialog.h"

#include "pagefile/cover/CVPFile.h"
#include "pagefile/icons/FileIcons.h"
#include "platform/gdi/DC.h"
#include "res/Strings.h"

#include <QLabel>

namespace kvx {

CCoverFileDialog::CCoverFileDialog(QWidget* parent, const QString& title)
    : CBaseFileDialog(true, Str::CoverPagesFilter, parent, title)
{
    AddPreview();
}

void CCoverFileDialog::DrawFileIcon(const QString& path)
{
    QLabel& picture = *Picture();
    picture.show();
    InfoLine()->show();
    const QSize room = picture.contentsRect().size().expandedTo(picture.minimumSize());
    QImage image(room, QImage::Format_RGB32);
    image.fill(picture.palette().color(QPalette::Window));
    CCVPFile file(path);
    {
        // The block ends the drawing context before the image it draws on is turned into a pixmap.
        CDC dc(image, QRegion(image.rect()));
        (void)DrawCoverIcon(dc, file, CRect{0, 0, room.width(), room.height()}, true);
    }
    picture.setPixmap(QPixmap::fromImage(image));
    InfoLine()->setText(file.GetFileDescription().value_or(QString()));
}

} // namespace kvx
