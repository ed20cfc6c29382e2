// A complete host that embeds the fax viewer in a window of its own. It uses only the public headers.
//
//     embed-example FILE...
//     embed-example [--recognise] [--print] FILE...
//
// A double click shows the next file; the right button opens a menu of zooms and switches.
//
// With --recognise the host has every page of the files read as text, which the module saves beside the first file,
// and writes that text to standard output. With --print it prints the files on the default printer, one job, with
// the first file's name and the sheet's number at the foot of each sheet. Either shows no window.

#include <kvxview/Application.h>
#include <kvxview/EmbeddedViewer.h>
#include <kvxview/HostMessages.h>
#include <kvxview/Ocr.h>
#include <kvxview/Print.h>
#include <kvxview/Viewer.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>

#include <cstdio>
#include <vector>

namespace {

constexpr DWORD NextFileCommand = 1001;

/// The host's own widget, which the viewer fills and which hears of its mouse.
class ViewerHolder : public QWidget {
public:
    explicit ViewerHolder(const QStringList& files) : m_viewer(CViewFxs_Create(NextFileCommand, 0, FALSE))
    {
        resize(800, 600);
        const KvxRect rect{0, 0, width(), height()};
        CViewFxs_ShowFile(m_viewer, this, &rect, 0);
        for (const QString& file : files)
            m_names.push_back(file.toLocal8Bit());
        std::vector<const char*> pointers;
        for (const QByteArray& name : m_names)
            pointers.push_back(name.constData());
        CViewFxs_SetFilenames(m_viewer, pointers.data(), static_cast<int>(pointers.size()));
        CViewFxs_ChangeFile(m_viewer, 0, KVX_ZOOM_PAGE_WIDTH, 0);
    }

    ~ViewerHolder() override { CViewFxs_Destroy(m_viewer); }

protected:
    void customEvent(QEvent* event) override
    {
        const auto* message = kvx::CHostMessageEvent::From(event);
        if (!message)
            return;
        if (message->message == kvx::HostMessage::Command && message->wParam == NextFileCommand) {
            const int before = CViewFxs_GetCurrentPage(m_viewer);
            CViewFxs_NextFile(m_viewer);
            if (CViewFxs_GetCurrentPage(m_viewer) == before)
                CViewFxs_ChangeFile(m_viewer, 0, CViewFxs_GetCurrentDisplayResolution(m_viewer), 0);
        } else if (message->message == kvx::HostMessage::RightButtonDown) {
            ShowMenu();
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The viewer is our only child widget, and is sized as any child is; it sizes its page view itself.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
    }

private:
    void ShowMenu()
    {
        QMenu menu;
        const std::pair<const char*, int> zooms[] = {{"100%", KVX_ZOOM_100},
                                                     {"50%", KVX_ZOOM_50},
                                                     {"25%", KVX_ZOOM_25},
                                                     {"Whole page", KVX_ZOOM_WHOLE_PAGE},
                                                     {"Page width", KVX_ZOOM_PAGE_WIDTH}};
        for (const auto& [text, code] : zooms) {
            QAction* action =
                menu.addAction(text, [this, code = code] { CViewFxs_SetCurrentDisplayResolution(m_viewer, code, 0); });
            action->setCheckable(true);
            action->setChecked(CViewFxs_GetCurrentDisplayResolution(m_viewer) == code);
        }
        menu.addSeparator();
        QAction* invert = menu.addAction("Inverted", [this] { CViewFxs_InvertDisplay(m_viewer); });
        invert->setCheckable(true);
        invert->setChecked(CViewFxs_GetInvertedStatus(m_viewer) != 0);
        QAction* enhance = menu.addAction("Enhanced", [this] { CViewFxs_EnhanceDisplay(m_viewer); });
        enhance->setCheckable(true);
        enhance->setChecked(CViewFxs_GetEnhancedStatus(m_viewer) != 0);
        QAction* annotations = menu.addAction("Annotations", [this] { CViewFxs_FlipAnnotationVisibility(m_viewer); });
        annotations->setCheckable(true);
        annotations->setChecked(CViewFxs_IsAnnotationVisible(m_viewer) != 0);
        menu.exec(QCursor::pos());
    }

    KvxViewFxs* m_viewer;
    std::vector<QByteArray> m_names;
};

/// The record list of the files, of item type `type`; null when a path is too long for a record.
HGLOBAL RecordsOf(const QStringList& files, DWORD type)
{
    HGLOBAL records = PEHandle_New(0, QFile::encodeName(files.front()).constData(), type);
    for (qsizetype file = 1; records && file < files.size(); ++file) {
        if (!PEHandle_Add(records, 0, QFile::encodeName(files[file]).constData(), type)) {
            PEHandle_Delete(records);
            records = 0;
        }
    }
    return records;
}

/// Recognises the pages of the files into plain text and writes the text out. The module names the text file after
/// the first file: its path less the extension, with the last character made "0", and ".txt".
bool Recognise(const QStringList& files)
{
    constexpr WORD PlainText = 103;
    const HGLOBAL records = RecordsOf(files, 14);
    if (!records)
        return false;
    const BOOL recognised = KVXVIEW_OcrFaxEvent(records, nullptr, PlainText, nullptr, FALSE, FALSE);
    PEHandle_Delete(records);
    if (!recognised)
        return false;
    const QFileInfo first(files.front());
    QString base = first.path() + '/' + first.completeBaseName();
    base.back() = '0';
    QFile text(base + ".txt");
    if (!text.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = text.readAll();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return true;
}

/// Hears how the print job goes, and ends it when it has.
class PrintWatch : public QWidget {
public:
    bool printed = false;

protected:
    void customEvent(QEvent* event) override
    {
        const auto* message = kvx::CHostMessageEvent::From(event);
        if (!message || message->message != kvx::HostMessage::PrintNotify ||
            message->wParam == kvx::PrintNotify::PagePrinted)
            return;
        printed = message->wParam == kvx::PrintNotify::Done;
        KVXVIEW_PrintFaxEventDone();
        QApplication::quit();
    }
};

/// Prints the files as one job on a worker of the module, and waits until it has ended.
bool Print(const QStringList& files)
{
    const HGLOBAL items = RecordsOf(files, 0);
    if (!items)
        return false;
    const QByteArray footer = QFile::encodeName(QFileInfo(files.front()).fileName()) + " - sheet @P";
    PrintWatch watch;
    // The list is the module's from here on, whatever the answer.
    if (!KVXVIEW_PrintFaxEvent(items, 0, FALSE, nullptr, footer.constData(), &watch))
        return false;
    QApplication::exec();
    return watch.printed;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList files = QApplication::arguments().mid(1);
    const bool recognise = files.removeAll("--recognise") > 0;
    const bool print = files.removeAll("--print") > 0;
    if (files.isEmpty()) {
        std::fputs("Usage: embed-example [--recognise] [--print] FILE...\n", stderr);
        return 2;
    }
    int status = 0;
    {
        // The module needs the host's application object, made before it starts.
        kvx::CWinApp host;
        InitJNView();
        if (recognise || print) {
            if (recognise && !Recognise(files)) {
                std::fputs("embed-example: the pages were not recognised\n", stderr);
                return 1;
            }
            if (print && !Print(files)) {
                std::fputs("embed-example: the files were not printed\n", stderr);
                return 1;
            }
            return 0;
        }
        ViewerHolder holder(files);
        holder.setWindowTitle("Embedded fax viewer");
        holder.show();
        status = application.exec();
    }
    return status;
}
