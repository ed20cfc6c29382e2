#include "annot/AnnotList.h"
#include "bench/Bench.h"
#include "bench/cover/LetterCover.h"
#include "bench/print/PdfSheets.h"
#include "bench/view/Application.h"
#include "cover/CoverFrame.h"
#include "cover/CoverView.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/pages/CoverObjects.h"
#include "platform/gdi/DC.h"
#include "platform/print/PrinterDC.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Input.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace kvx::bench {
namespace {

/// The height of the designer's sheet, which a Letter cover is scaled to.
constexpr int SheetHeight = 2175;

/// Answers each print dialog that opens, while it lives, as a user does who prints into the PDF file `pdf`.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(QString pdf) : m_pdf(std::move(pdf))
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                test::SelectPrinter(*dialog, QStringLiteral("Print to File (PDF)"));
                auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                Require(file != nullptr);
                file->setText(m_pdf);
                test::PrintFrom(*dialog);
            }
        });
        m_watch.start(1);
    }

private:
    QString m_pdf;
    QTimer m_watch;
};

/// Qt's print dialog, answered as the designer's is, and nothing printed.
void AskForTheFile()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    Require(dialog.exec() == QDialog::Accepted);
}

/// The layer drawn onto one Letter sheet of a PDF, mapped as the designer maps its sheet, with nothing between.
void DrawStraight(const CAnnotList& layer, const QString& pdf)
{
    PdfSheets sheets(pdf, QPageSize::Letter);
    CDC& dc = sheets.Dc();
    dc.SetWindowExt({Letter.cx, SheetHeight});
    dc.SetViewportExt(sheets.Area().Size());
    layer.DrawScaled(dc, {0, 0, Letter.cx, SheetHeight}, CRect::FromSize({0, 0}, Letter));
}

KVX_BENCHMARK(PrintACoverFromTheDesigner)
{
    const std::unique_ptr<CWinApp> app = ApplicationIfNone();
    // The print dialog offers a queue of its own, so that the machine's are out of it.
    test::PrintServer& server = test::PrintServer::Get();
    Require(server.AddQueue("designer", "Letter") && server.SetDefault("designer"));
    const QTemporaryDir folder;
    const QString cover = SaveLetterCover(folder.filePath("letter.cvp"));

    InstallCommandTable();
    auto owned =
        std::make_unique<CMutantDocTemplate>(Str::CoverTemplate, DocClasses::Of<CBaseDoc, CCoverFrame, CCoverView>());
    CMutantDocTemplate& designer = *owned;
    AddDocTemplate(std::move(owned));
    CDocument* document = designer.OpenDocumentFile(cover, true);
    Require(document != nullptr);
    auto* view = document->FindView<CCoverView>();
    Require(view != nullptr);
    test::ProcessEvents();

    const QString printed = folder.filePath("printed.pdf");
    PrintDialogAnswer answer(printed);
    // File Print, answered with a PDF file; a print that failed would have been cheap, and would leave no file.
    const auto fromDesigner = [&] {
        QFile::remove(printed);
        Require(view->SendCommand(Cmd::FilePrint));
        test::ProcessEvents();
        Require(QFileInfo(printed).size() > 0);
    };
    const CCoverObjects layer(cover);
    Require(layer.IsLoaded());
    const auto straight = [&] { DrawStraight(layer.GetAnnotList(), folder.filePath("straight.pdf")); };
    const auto askedThenStraight = [&] {
        // As before a print, the file is not there yet, which the dialog would ask about.
        QFile::remove(printed);
        AskForTheFile();
        straight();
    };
    // One sheet is quickly drawn, and the print dialog that the designer asks through costs more than that: the
    // bound holds what printing adds to the dialog and the drawing, and the bare drawing is told of beside it.
    Report("a Letter cover of 40 text boxes printed from the designer into a PDF / the same print dialog, then its "
           "layer drawn straight into a QPdfWriter",
           TimeRatio(fromDesigner, askedThenStraight), AtMost(1.5));
    std::printf(
        "a Letter cover of 40 text boxes printed from the designer into a PDF / its layer drawn straight into a "
        "QPdfWriter, with no dialog: %.2f\n",
        TimeRatio(fromDesigner, straight));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
