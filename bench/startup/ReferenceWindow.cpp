// The yardstick of the viewer's start: a plain Qt main window of the viewer's first size, with a menu bar, a
// toolbar of theme icons and a status bar, that shows one page bitmap.

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QImage page(QString::fromLocal8Bit(argv[1]));
    if (page.isNull())
        return 1;

    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "F&ormat", "&Tools", "&Setup", "&Help"})
        window.menuBar()->addMenu(title)->addAction("&Item");
    QToolBar& bar = *window.addToolBar("Standard");
    const char* const icons[] = {"document-open", "document-save", "document-print", "edit-cut",
                                 "edit-copy",     "edit-paste",    "edit-undo",      "zoom-in",
                                 "zoom-out",      "go-previous",   "go-next",        "help-contents"};
    for (const char* name : icons)
        bar.addAction(QIcon::fromTheme(name, window.style()->standardIcon(QStyle::SP_FileIcon)), name);
    window.statusBar()->showMessage("Ready");

    auto* area = new QScrollArea;
    auto* label = new QLabel;
    area->setWidget(label);
    window.setCentralWidget(area);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(screen);
    // The whole page, as the viewer shows it at first.
    const int height = screen.height() - 200;
    label->setPixmap(QPixmap::fromImage(page.scaledToHeight(height, Qt::FastTransformation)));
    label->adjustSize();
    window.show();
    return QApplication::exec();
}
