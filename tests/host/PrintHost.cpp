// A short host that prints fax files through the module's print services, built against the public headers alone.
//
//     PrintHost [--inline] [--footer TEXT] [--end-at-box] FILE...
//
// Each file is a job of its own, queued at once. Every WM_PRINTNOTIFY is written to standard output as "wParam
// lParam"; after 2 or 3 the host calls the done function, and it quits once every job has ended. With --end-at-box
// the host destroys its application object as soon as the module shows a message box, and tells whether a box is
// still open afterwards.

#include <kvxview/Application.h>
#include <kvxview/HostMessages.h>
#include <kvxview/Print.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <memory>

/// What the system's own libraries leak is no finding of a build with LeakSanitizer, which asks the program for it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // Qt's printer support keeps CUPS's cache of each queue's driver options, which is never freed.
    return "leak:_ppdCacheCreateWithPPD\n";
}

namespace {

class HostWindow : public QWidget {
public:
    explicit HostWindow(int jobs) : m_jobs(jobs) {}

protected:
    void customEvent(QEvent* event) override
    {
        const auto* message = kvx::CHostMessageEvent::From(event);
        if (!message || message->message != kvx::HostMessage::PrintNotify)
            return;
        std::printf("%u %u\n", static_cast<unsigned>(message->wParam), static_cast<unsigned>(message->lParam));
        std::fflush(stdout);
        if (message->wParam == kvx::PrintNotify::PagePrinted)
            return;
        KVXVIEW_PrintFaxEventDone();
        if (--m_jobs == 0)
            QApplication::quit();
    }

private:
    int m_jobs;
};

bool ABoxIsOpen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto app = std::make_unique<kvx::CWinApp>();

    QStringList files = QApplication::arguments().mid(1);
    const bool inlineJobs = files.removeAll("--inline") > 0;
    const bool endAtBox = files.removeAll("--end-at-box") > 0;
    QByteArray footer;
    if (const qsizetype at = files.indexOf("--footer"); at >= 0 && at + 1 < files.size()) {
        footer = files[at + 1].toLatin1();
        files.remove(at, 2);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: PrintHost [--inline] [--footer TEXT] [--end-at-box] FILE...\n");
        return 2;
    }

    HostWindow window(static_cast<int>(files.size()));
    for (const QString& file : files) {
        const HGLOBAL items = PEHandle_New(0, QFile::encodeName(file).constData(), 0);
        const BOOL queued = KVXVIEW_PrintFaxEvent(items, 1, inlineJobs ? TRUE : FALSE, nullptr,
                                                  footer.isEmpty() ? nullptr : footer.constData(), &window);
        std::printf("queued %d\n", queued);
        std::fflush(stdout);
    }

    QTimer watch;
    if (endAtBox) {
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!ABoxIsOpen())
                return;
            watch.stop();
            app.reset();
            std::printf("ended with a box %s\n", ABoxIsOpen() ? "open" : "closed");
            std::fflush(stdout);
            QApplication::quit();
        });
        watch.start(10);
    }
    const int result = QApplication::exec();
    app.reset();
    return result;
}
