// The host's recognition entries called as a host with a display calls them, on its user-interface thread.

#include "ocr/dialogs/OcrProgressDlg.h"
#include "ocr/dialogs/RecognizeSetupDlg.h"
#include "ocr/engine/IcrBinding.h"
#include "platform/files/RuntimeLibrary.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>
#include <kvxview/engines/OcrConverter.h>
#include <kvxview/engines/OcrEngine.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A request of the files in turn, which frees itself.
class Request {
public:
    explicit Request(const QStringList& files)
    {
        for (const QString& file : files) {
            const QByteArray path = QFile::encodeName(file);
            if (!m_list)
                m_list = PEHandle_New(0, path.constData(), 14);
            else
                EXPECT_TRUE(PEHandle_Add(m_list, 0, path.constData(), 14));
        }
    }
    ~Request() { PEHandle_Delete(m_list); }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    [[nodiscard]] HGLOBAL Handle() const { return m_list; }

private:
    HGLOBAL m_list = 0;
};

/// `name` in the scratch folder, a copy of `fax`.
QString CopyOf(const QString& fax, const QString& name)
{
    const QString path = ScratchPath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFile::copy(fax, path));
    return path;
}

TEST(OcrHostEntries, TheInertOnesShowTheirBoxesAndAnswerZero)
{
    struct Case {
        const char* box; ///< none when null
        std::function<int()> call;
    };
    const Case cases[] = {
        {"KVXVIEW_GetOcrFormatCount: Under Construction", [] { return KVXVIEW_GetOcrFormatCount(); }},
        {"KVXVIEW_GetOcrFormat: Under Construction", [] { return KVXVIEW_GetOcrFormat(1, 2, 3); }},
        {"ocreditfax not implemented", [] { return ocreditfax(1, 2, 3, 4, 5, 6, 7); }},
        {nullptr, [] { return ocrfax(1, 2, 3, 4, 5, 6, 7); }},
        {nullptr, [] { return printfax(1, 2, 3, 4, 5, 6, 7); }},
        {nullptr, [] { return printfaxext(1, 2, 3, 4, 5, 6, 7); }},
        {nullptr, [] { return setprinter(1, 2); }},
        {nullptr,
         [] {
             KVXVIEW_OcrFaxEventDone();
             return 0;
         }},
    };
    for (const Case& c : cases) {
        if (c.box)
            ExpectMessageBox(c.box);
        EXPECT_EQ(c.call(), 0) << (c.box ? c.box : "");
    }
}

/// The host's three values of Recognize Setup.
struct SetupValues {
    WORD saveChoice = 0;
    WORD formatCode = 103;
    char folder[KVX_MAX_PATH] = "/before";
};

TEST(OcrHostEntries, SetupWritesTheValuesBackOnlyOnOkAndOnlyWhenTheFolderFits)
{
    struct Case {
        const char* name;
        QString folder;
        QDialogButtonBox::StandardButton button;
        int answer;
        bool written;
    };
    const Case cases[] = {
        {"OK", "/out", QDialogButtonBox::Ok, KVX_IDOK, true},
        {"Cancel", "/out", QDialogButtonBox::Cancel, KVX_IDCANCEL, false},
        // A folder cut to fit the host's buffer would name another.
        {"a folder too long", "/" + QString(299, u'f'), QDialogButtonBox::Ok, KVX_IDCANCEL, false},
        {"the longest folder", "/" + QString(KVX_MAX_PATH - 2, u'f'), QDialogButtonBox::Ok, KVX_IDOK, true},
    };
    for (const Case& c : cases) {
        SetupValues values;
        SetupValues before = values;
        ExpectDialog<CRecognizeSetupDlg>([&](CRecognizeSetupDlg& shown) {
            EXPECT_TRUE(shown.StoreButton().isChecked());
            EXPECT_EQ(shown.PathField().text(), "/before");
            shown.SaveButton().click();
            shown.FormatBox().setCurrentIndex(shown.FormatBox().findText("Excel 4.0 (*.xls)"));
            shown.PathField().setText(c.folder);
            shown.findChild<QDialogButtonBox*>()->button(c.button)->click();
        });
        EXPECT_EQ(KVXVIEW_OcrSetupDlg(0, &values.saveChoice, &values.formatCode, values.folder), c.answer) << c.name;
        if (c.written) {
            EXPECT_EQ(values.saveChoice, 1) << c.name;
            EXPECT_EQ(values.formatCode, 114) << c.name;
            EXPECT_EQ(QString::fromLatin1(values.folder), c.folder) << c.name;
        } else {
            EXPECT_EQ(std::memcmp(&values, &before, sizeof values), 0) << c.name;
        }
    }
    WORD choice = 0;
    EXPECT_EQ(KVXVIEW_OcrSetupDlg(0, &choice, nullptr, nullptr), KVX_IDCANCEL);
}

TEST(OcrHostEntries, CancelDuringTheSecondOfThreePagesSavesNothing)
{
    const QStringList files{CopyOf(LongFax(), "fax/FX000121.FXS"), CopyOf(LongFax(), "fax/FX000122.FXS"),
                            CopyOf(LongFax(), "fax/FX000123.FXS")};
    const Request request(files);
    CNoticeWindow owner;
    QString statusAtCancel;
    owner.onNotice = [&](const CNoticeWindow::Notice& notice) {
        if (notice.code != OcrEngineNotice::RecognitionStarted || owner.Count(notice.code) != 2)
            return;
        // A moment later, when the engine is at work and the connection waits for it.
        QTimer::singleShot(200, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<COcrProgressDlg*>(window);
                if (progress && progress->isVisible()) {
                    statusAtCancel = progress->GetStatusText();
                    QPushButton* cancel = progress->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
                    QTest::mouseClick(cancel, Qt::LeftButton);
                }
            }
        });
    };

    EXPECT_FALSE(KVXVIEW_OcrFaxEvent(request.Handle(), nullptr, 103, &owner, TRUE, FALSE));
    EXPECT_THAT(statusAtCancel.toStdString(), HasSubstr("page... 2"));
    EXPECT_EQ(owner.Count(OcrEngineNotice::RecognitionStarted), 2);
    EXPECT_EQ(ListFolder(ScratchPath("fax")).size(), 3);
}

bool EngineIsScripted()
{
    return QFileInfo(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME).canonicalFilePath().contains("/scripted-engine");
}

/// A second request from inside the wait of the first, which is refused at once and touches nothing. Gives the first
/// one's answer.
bool SecondRequestInsideTheWait(const QString& fax, std::chrono::milliseconds delay, const std::function<void()>& then)
{
    const Request first({fax});
    const Request second({CopyOf(fax, "second/FX000123.FXS")});
    QDir().mkpath(ScratchPath("out"));
    bool refused = false;
    QTimer::singleShot(delay, [&] {
        refused = !KVXVIEW_OcrFaxEvent(second.Handle(), nullptr, 103, nullptr, FALSE, FALSE);
        then();
    });
    const bool answer =
        KVXVIEW_OcrFaxEvent(first.Handle(), QFile::encodeName(ScratchPath("out")), 103, nullptr, FALSE, FALSE);
    EXPECT_TRUE(refused);
    EXPECT_THAT(ListFolder(ScratchPath("second")), ElementsAre("FX000123.FXS"));
    return answer;
}

TEST(OcrHostEntries, ASecondRequestInsideTheWaitOfAFullPageIsRefused)
{
    EXPECT_TRUE(SecondRequestInsideTheWait(LongFax(), std::chrono::milliseconds(300), [] {}));
    EXPECT_THAT(ListFolder(ScratchPath("out")), ElementsAre("LON0.txt"));
    EXPECT_THAT(ReadTextFile(ScratchPath("out/LON0.txt")).toStdString(), HasSubstr("Line 45 of the long page"));
}

TEST(OcrHostEntries, ASecondRequestInsideTheWaitOfAHeldPageIsRefused)
{
    if (!EngineIsScripted()) {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        RunInModuleFolder(QStringLiteral("scripted/") + test.name(),
                          {{QStringLiteral("scripted-engine/") + OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}},
                          QString(test.test_suite_name()) + "." + test.name());
        return;
    }
    auto* script = reinterpret_cast<void (*)(const char*)>(FindIcrEntry("scripted_engine_script"));
    auto* log = reinterpret_cast<const char* (*)()>(FindIcrEntry("scripted_engine_log"));
    auto* finish = reinterpret_cast<void (*)()>(FindIcrEntry("scripted_engine_finish"));
    ASSERT_TRUE(script && log && finish);
    script("icr_recognize hold\n");
    // The scripted engine writes no text, so the first request converts nothing; it runs to its end all the same.
    EXPECT_FALSE(SecondRequestInsideTheWait(WriteSampleFax("FX000123.FXS"), std::chrono::milliseconds(600), finish));
    // The second request never reached the engine: one document with one page, ended.
    const QString calls = QString::fromUtf8(log());
    EXPECT_EQ(calls.count("icr_start_document("), 1) << calls.toStdString();
    EXPECT_EQ(calls.count("icr_recognize("), 1) << calls.toStdString();
    EXPECT_EQ(calls.count("icr_end_document("), 1) << calls.toStdString();
}

} // namespace
} // namespace kvx::test
