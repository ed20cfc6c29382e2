/*
 * Shows the Markdown guide from the program's resources in a top-level window that is still a
 * child of the frame. That parent link is how Show finds an open guide again, so no pointer to it
 * is kept. ShowChapter builds on Show and then scrolls.
 */
#include "view/frames/HelpWindow.h"

#include "res/Commands.h"
#include "res/Icons.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kvx {
namespace {

constexpr const char* GuidePath = ":/kvx/guide/viewer.md";

} // namespace

CHelpWindow::CHelpWindow(QWidget& frame) : QWidget(&frame, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName("CHelpWindow");
    // Closing destroys the window, so the next Show finds no child and builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(FindCommand(Cmd::HelpViewer)->text).remove(u'&'));
    setWindowIcon(CommandIcon(Cmd::HelpViewer));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    QFile guide(GuidePath);
    if (guide.open(QIODevice::ReadOnly))
        m_browser->setMarkdown(QString::fromUtf8(guide.readAll()));
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 90, metrics.height() * 40);
}

CHelpWindow& CHelpWindow::Show(QWidget& frame)
{
    auto* window = frame.findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new CHelpWindow(frame);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

CHelpWindow& CHelpWindow::ShowChapter(QWidget& frame, const QString& heading)
{
    CHelpWindow& window = Show(frame);
    QTextBrowser& browser = window.Browser();
    // A failed search gives a null cursor, and the guide then stays where it was.
    const QTextCursor chapter = browser.document()->find(heading);
    if (chapter.isNull())
        return window;
    // The block's top is the scroll value that brings it to the upper edge; the scroll bar limits
    // it to its range, so a chapter near the end can stand lower.
    const QRectF place = browser.document()->documentLayout()->blockBoundingRect(chapter.block());
    browser.verticalScrollBar()->setValue(static_cast<int>(place.top()));
    return window;
}

} // namespace kvx
