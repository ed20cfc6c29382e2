#include "platform/richtext/RtfEdit.h"

#include "platform/print/PrinterDC.h"
#include "platform/richtext/Units.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace kvx {

using namespace richtext;

namespace {

// A copy of the text laid out for drawing on `painter`'s device at `pixelsPerInch`: fonts, indents and tab stops are
// then measured on that device, so that what is printed is set as it will look there. A device of another resolution
// than it claims is drawn on through a scale instead.
struct DeviceLayout {
    std::unique_ptr<QTextDocument> document;
    qreal scaleX = 1;
    qreal scaleY = 1;
};

DeviceLayout LayOutFor(const QTextDocument& text, QPainter& painter, CSize pixelsPerInch)
{
    DeviceLayout result{std::unique_ptr<QTextDocument>(text.clone())};
    result.document->setDocumentMargin(0);
    QPaintDevice* device = painter.device();
    if (device && device->logicalDpiX() == pixelsPerInch.cx && device->logicalDpiY() == pixelsPerInch.cy) {
        result.document->documentLayout()->setPaintDevice(device);
    } else {
        const CSize screen = ScreenPixelsPerInch();
        result.scaleX = qreal(pixelsPerInch.cx) / screen.cx;
        result.scaleY = qreal(pixelsPerInch.cy) / screen.cy;
    }
    return result;
}

// Draws the lines whose tops lie in `area`, whole: a line belongs to one page, although its paragraph's box may
// reach into the next.
void DrawArea(QTextDocument& document, QPainter& painter, const QRectF& area)
{
    painter.setPen(Qt::black);
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout.blockBoundingRect(block);
        if (box.bottom() < area.top())
            continue;
        if (box.top() >= area.bottom())
            break;
        const QTextLayout& lines = *block.layout();
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            const qreal top = box.top() + line.y();
            if (top >= area.top() && top < area.bottom())
                line.draw(&painter, box.topLeft());
        }
    }
}

} // namespace

long CRtfEdit::RenderToRect(QPainter& painter, CSize pixelsPerInch, const CRect& rect)
{
    DeviceLayout layout = LayOutFor(*document(), painter, pixelsPerInch);
    QTextDocument& copy = *layout.document;
    const qreal width = (rect.right - rect.left) / layout.scaleX;
    const qreal height = (rect.bottom - rect.top) / layout.scaleY;
    copy.setTextWidth(std::max<qreal>(1, width));

    // The lines that fit whole in the rectangle; the rest is left for a next one.
    long next = GetTextLength();
    qreal shown = height;
    for (QTextBlock block = copy.begin(); block.isValid() && next == GetTextLength(); block = block.next()) {
        const QRectF box = copy.documentLayout()->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (box.top() + line.y() + line.height() > height) {
                next = block.position() + line.textStart();
                shown = box.top() + line.y();
                break;
            }
        }
    }
    painter.save();
    painter.translate(rect.left, rect.top);
    painter.scale(layout.scaleX, layout.scaleY);
    DrawArea(copy, painter, QRectF(0, 0, width, shown));
    painter.restore();
    return next;
}

long CRtfEdit::RenderToRect(CPrinterDC& printer, const CRect& rect)
{
    return RenderToRect(printer.Painter(), printer.PixelsPerInch(), rect);
}

bool CRtfEdit::Print(CPrinterDC& printer, const QString& docName)
{
    if (!printer.StartDoc(docName))
        return false;
    DeviceLayout layout;
    QSizeF page;
    int pages = 1;
    for (int index = 0; index < pages; ++index) {
        if (!printer.StartPage()) {
            printer.AbortDoc();
            return false;
        }
        QPainter& painter = printer.Painter();
        if (index == 0) {
            // The layout breaks the text into pages of the printable area; a line taller than a page still takes
            // one page of its own, so every text ends.
            layout = LayOutFor(*document(), painter, printer.PixelsPerInch());
            const CSize device = printer.DeviceSize();
            page = QSizeF(std::max(1.0, device.cx / layout.scaleX), std::max(1.0, device.cy / layout.scaleY));
            layout.document->setPageSize(page);
            pages = std::max(1, layout.document->pageCount());
        }
        painter.save();
        painter.scale(layout.scaleX, layout.scaleY);
        painter.translate(0, -index * page.height());
        DrawArea(*layout.document, painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
        if (!printer.EndPage()) {
            printer.AbortDoc();
            return false;
        }
    }
    return printer.EndDoc();
}

} // namespace kvx
