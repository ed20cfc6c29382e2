#include "doc/BaseDoc.h"
#include "doc/PageView.h"
#include "pagefile/FileKind.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/views/BaseView.h"

#include <QDropEvent>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

// A drop makes a picture object, embedded or, with Ctrl+Shift, linked. It never moves: the source of a move would
// delete what it gave us.

namespace kvx {

namespace {

/// A single local file that holds a picture, and is not a page that the viewer would open.
[[nodiscard]] bool IsSinglePictureFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return false;
    const QString path = urls.front().toLocalFile();
    switch (GetFileKind(path)) {
    case FileKind::Native:
    case FileKind::NativeMultiPage:
    case FileKind::Pcx:
    case FileKind::Dcx:
    case FileKind::Tiff:
    case FileKind::Cover:
    case FileKind::EncodedBft:
    case FileKind::Text:
        return false;
    case FileKind::None:
    case FileKind::Bmp:
    case FileKind::Unknown:
        break;
    }
    return QImageReader(path).canRead();
}

[[nodiscard]] Qt::DropAction DropActionFor(Qt::KeyboardModifiers keys)
{
    return keys.testFlag(Qt::ControlModifier) && keys.testFlag(Qt::ShiftModifier) ? Qt::LinkAction : Qt::CopyAction;
}

/// Takes the drop, with the action that the keys ask for, or ignores it. `open` says whether the view takes anything.
void AcceptDrop(QDropEvent& event, bool open, bool annotationsShown)
{
    const QMimeData* data = event.mimeData();
    // Anything else is ignored here, and so offered to the frame.
    const bool taken = data->hasUrls() ? annotationsShown && IsSinglePictureFile(*data) : data->hasImage();
    const Qt::DropAction action = DropActionFor(event.modifiers());
    if (!open || !taken || !event.possibleActions().testFlag(action)) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

} // namespace

void CBaseView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CBaseView::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptDrop(*event, !m_bTabOrder && HasPage(), m_bAnnot);
}

void CBaseView::dropEvent(QDropEvent* event)
{
    AcceptDrop(*event, !m_bTabOrder && HasPage(), m_bAnnot);
    if (!event->isAccepted())
        return;
    if (dynamic_cast<IFaxView*>(this) && !m_bAnnot) {
        const BoxAnswer answer = ViewMessageBox(Str::AskShowAnnotationsForDrop, {},
                                                {.buttons = BoxButtons::YesNoCancel, .icon = BoxIcon::Question});
        if (answer != BoxAnswer::Yes) {
            event->ignore();
            return;
        }
        SendCommand(Cmd::ViewAnnotation);
    }
    const CPoint at = GetLogicalMouseCoords(DevicePixelAt(event->position(), devicePixelRatioF()));
    const bool link = event->dropAction() == Qt::LinkAction;
    if (!DoPasteItem(link, *event->mimeData(), &at))
        event->ignore();
}

} // namespace kvx
