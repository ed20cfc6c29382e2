// A run of the viewer's frame that fails or is cancelled: whatever ends it, the progress window is gone before the
// message box that says so opens, and none is left on the screen once the run is over.

#include "ocr/dialogs/OcrProgressDlg.h"
#include "ocr/engine/IcrBinding.h"
#include "platform/files/RuntimeLibrary.h"
#include "tests/ocr/OcrFrameFixture.h"

#include <kvxview/engines/OcrEngine.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace kvx::test {
namespace {

/// What the cases reach of the fixture.
class OcrFrameTestAccess : public OcrFrameTest {
public:
    using OcrFrameTest::Command;
    using OcrFrameTest::document;
    using OcrFrameTest::frame;
    using OcrFrameTest::Open;
    using OcrFrameTest::StoreSettings;
};

/// The engine that the module's folder holds for a case.
enum class Engine { Real, Scripted, None };

Engine EngineHere()
{
    const QFileInfo engine(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME);
    if (!engine.exists())
        return Engine::None;
    return engine.canonicalFilePath().contains("/scripted-engine") ? Engine::Scripted : Engine::Real;
}

struct FailedRun {
    const char* name;
    Engine engine;
    /// What the user does: a page that cannot be recognised, a file that goes, a cancel.
    std::function<void(OcrFrameTestAccess&)> start;
    /// The text of the message box that ends the run; none when the run ends without one.
    std::optional<StringId> box;
};

void PrintTo(const FailedRun& run, std::ostream* out)
{
    *out << run.name;
}

/// The progress windows on the screen.
int ShownProgressWindows()
{
    int shown = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<const COcrProgressDlg*>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

/// A one-page picture that the viewer shows but whose page the recognition cannot decode.
QString BitmapPage()
{
    QImage image(200, 100, QImage::Format_Mono);
    image.fill(1);
    const QString path = ScratchPath("page.bmp");
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

/// Presses the progress window's Cancel once the engine is at the page; `pressed` tells when it has. The watch goes
/// with `frame`.
void CancelAtThePage(QWidget* frame, bool& pressed)
{
    auto* poll = new QTimer(frame);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &pressed] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<COcrProgressDlg*>(window);
            if (progress && progress->isVisible() && progress->GetStatusText().startsWith("Recognizing page")) {
                progress->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                pressed = true;
                poll->deleteLater();
            }
        }
    });
    poll->start(10);
}

class OcrFailedRuns : public OcrFrameTestAccess, public testing::WithParamInterface<FailedRun> {};

TEST_P(OcrFailedRuns, TheProgressWindowIsGoneBeforeTheBoxAndAfterTheRun)
{
    const FailedRun& run = GetParam();
    if (EngineHere() != run.engine) {
        // The case runs again in a module folder that holds the engine it needs.
        std::vector<std::pair<QString, QString>> plugins;
        if (run.engine == Engine::Scripted)
            plugins = {{QStringLiteral("scripted-engine/") + OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}};
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        RunInModuleFolder(QStringLiteral("failed-run/") + run.name, plugins,
                          QString(test.test_suite_name()) + "." + test.name());
        return;
    }
    StoreSettings(AfterOcrAction::CopyToClipboard);
    int progressWithBox = -1;
    if (run.box) {
        ExpectDialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.text(), run.box->Text());
            progressWithBox = ShownProgressWindows();
            box.accept();
        });
    }
    run.start(*this);
    DeliverPosted();

    if (run.box) {
        EXPECT_EQ(progressWithBox, 0) << "a progress window stood beside the box";
    }
    EXPECT_EQ(ShownProgressWindows(), 0);
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_FALSE(frame->IsJobBusy());
    EXPECT_EQ(finished, 0);
}

INSTANTIATE_TEST_SUITE_P(OcrFrame, OcrFailedRuns,
                         testing::Values(FailedRun{"APictureWhosePageIsNotDecoded", Engine::Real,
                                                   [](OcrFrameTestAccess& test) {
                                                       test.Open(BitmapPage());
                                                       ASSERT_TRUE(test.Command(Cmd::OcrCurrentPage));
                                                   },
                                                   Str::ErrorsInOcrProcessing},
                                         FailedRun{"AnEngineThatFailsAtTheImage", Engine::Scripted,
                                                   [](OcrFrameTestAccess& test) {
                                                       test.Open();
                                                       auto* script = reinterpret_cast<void (*)(const char*)>(
                                                           FindIcrEntry("scripted_engine_script"));
                                                       ASSERT_NE(script, nullptr);
                                                       // Ready after the language; then, at the image, a failure.
                                                       script("icr_get_status 0\nicr_get_status 3 4\n");
                                                       ASSERT_TRUE(test.Command(Cmd::OcrCurrentPage));
                                                   },
                                                   Str::ErrorsInOcrProcessing},
                                         FailedRun{"NoEngineBesideTheModule", Engine::None,
                                                   [](OcrFrameTestAccess& test) {
                                                       test.Open();
                                                       // Only All Pages is left to start a run with.
                                                       ASSERT_TRUE(test.Command(Cmd::OcrAllPages));
                                                   },
                                                   Str::CannotLoadIcrServer},
                                         FailedRun{"AFileThatIsGoneIsOfNoValidFormat", Engine::Real,
                                                   [](OcrFrameTestAccess& test) {
                                                       const QString fax = ScratchPath("FX000125.FXS");
                                                       ASSERT_TRUE(QFile::copy(InvoiceFax(), fax));
                                                       test.Open(fax);
                                                       ASSERT_TRUE(QFile::remove(fax));
                                                       ASSERT_TRUE(test.Command(Cmd::OcrCurrentPage));
                                                   },
                                                   std::nullopt},
                                         FailedRun{"CancelledAtThePage", Engine::Real,
                                                   [](OcrFrameTestAccess& test) {
                                                       test.Open();
                                                       bool pressed = false;
                                                       CancelAtThePage(test.frame, pressed);
                                                       ASSERT_TRUE(test.Command(Cmd::OcrCurrentPage));
                                                       EXPECT_TRUE(pressed);
                                                   },
                                                   std::nullopt}),
                         [](const testing::TestParamInfo<FailedRun>& info) { return info.param.name; });

} // namespace
} // namespace kvx::test
