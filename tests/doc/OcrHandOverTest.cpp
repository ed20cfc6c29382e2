#include "tests/doc/DocWindows.h"

#include <gtest/gtest.h>

// The template hands stored results and finished runs to its frame when that frame shows recognised text.
namespace kvx::test {
namespace {

/// A run that tells when it is deleted.
class HandedJob : public IOcrJob {
public:
    explicit HandedJob(bool& deleted) : m_deleted(deleted) {}
    ~HandedJob() override { m_deleted = true; }

private:
    bool& m_deleted;
};

/// A frame that shows recognised text, answers as it is told and keeps what it is given.
class OcrFrame : public DocFrame, public IOcrFrame {
public:
    int LoadOcredFile(const QString& path, bool parse) override
    {
        storedPath = path;
        storedParse = parse;
        return answer;
    }
    int LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest, bool parse) override
    {
        files = {textFile, resultFile, richTextTest, parse};
        return answer;
    }
    int LoadOcrView(std::unique_ptr<IOcrJob>& offered) override
    {
        if (answer == 1)
            job = std::move(offered);
        return answer;
    }

    struct Files {
        QString textFile;
        QString resultFile;
        bool richTextTest = false;
        bool parse = false;
        friend bool operator==(const Files&, const Files&) = default;
    };

    int answer = 1;
    QString storedPath;
    bool storedParse = false;
    Files files;
    std::unique_ptr<IOcrJob> job;
};

class OcrHandOver : public testing::Test {
protected:
    /// Opens an untitled document in a viewer template whose frame is a `Frame`.
    template <class Frame>
    CMutantDocTemplate& Viewer()
    {
        auto owned =
            std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate, DocClasses::Of<CBaseDoc, Frame, DocView>());
        CMutantDocTemplate& viewer = *owned;
        AddDocTemplate(std::move(owned));
        EXPECT_NE(viewer.OpenDocumentFile(std::nullopt, false), nullptr);
        return viewer;
    }

    CWinApp app;
};

TEST_F(OcrHandOver, AFrameThatShowsNoRecognisedTextTakesNothing)
{
    const auto& viewer = Viewer<DocFrame>();
    ASSERT_NE(viewer.GetFrameWnd(), nullptr);
    bool deleted = false;
    std::unique_ptr<IOcrJob> job = std::make_unique<HandedJob>(deleted);
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.ocr", true), 0);
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.txt", "/fax/FX000120.ocr", false, true), 0);
    EXPECT_EQ(viewer.LoadOcrView(job), 0);
    EXPECT_NE(job, nullptr);
    EXPECT_FALSE(deleted);

    // Nor does a template without a frame.
    CMutantDocTemplate unopened(Str::ViewerTemplate, DocClasses::Of<CBaseDoc, OcrFrame, DocView>());
    EXPECT_EQ(unopened.LoadOcredFile("/fax/FX000120.ocr", true), 0);
    EXPECT_EQ(unopened.LoadOcrView(job), 0);
    EXPECT_NE(job, nullptr);
}

TEST_F(OcrHandOver, TheFramesAnswerComesBackAndOnlyAnAcceptedJobLeavesTheCaller)
{
    const auto& viewer = Viewer<OcrFrame>();
    auto& frame = dynamic_cast<OcrFrame&>(*viewer.GetFrameWnd());

    // A frame whose load failed says 0, and the job stays with the caller.
    frame.answer = 0;
    bool deleted = false;
    std::unique_ptr<IOcrJob> job = std::make_unique<HandedJob>(deleted);
    IOcrJob* const handed = job.get();
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.ocr", true), 0);
    EXPECT_EQ(viewer.LoadOcrView(job), 0);
    EXPECT_EQ(job.get(), handed);

    frame.answer = 1;
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.ocr", true), 1);
    EXPECT_EQ(frame.storedPath, "/fax/FX000120.ocr");
    EXPECT_TRUE(frame.storedParse);
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.rtf", "", true, false), 1);
    EXPECT_EQ(frame.files, (OcrFrame::Files{"/fax/FX000120.rtf", "", true, false}));
    EXPECT_EQ(viewer.LoadOcredFile("/fax/FX000120.txt", "/fax/FX000120.ocr", false, true), 1);
    EXPECT_EQ(frame.files, (OcrFrame::Files{"/fax/FX000120.txt", "/fax/FX000120.ocr", false, true}));

    EXPECT_EQ(viewer.LoadOcrView(job), 1);
    EXPECT_EQ(job, nullptr);
    EXPECT_EQ(frame.job.get(), handed);
    EXPECT_FALSE(deleted);
    frame.job.reset();
    EXPECT_TRUE(deleted);
}

} // namespace
} // namespace kvx::test
