// A complete host that embeds the fax viewer in a window of its own. It uses only the public headers.
//
//     embed-example FILE...
//
// A double click shows the next file; the right button opens a menu of zooms and switches.

#include <kvxview/Application.h>
#include <kvxview/EmbeddedViewer.h>
#include <kvxview/HostMessages.h>
#include <kvxview/Viewer.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("Usage: embed-example FILE...\n", stderr);
        return 2;
    }
    int status = 0;
    {
        // The module needs the host's application object, made before it starts.
        kvx::CWinApp host;
        InitJNView();
        ViewerHolder holder(files);
        holder.setWindowTitle("Embedded fax viewer");
        holder.show();
        status = application.exec();
    }
    return status;
}
