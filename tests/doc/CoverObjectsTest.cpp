#include "doc/pages/CoverObjects.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "doc/pages/BasePage.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <thread>

namespace kvx::test {
namespace {

/// A cover saved by the designer, with a line and a text box, on a page shorter than a fax's.
class SavedCover : public CoverDesigner {
protected:
    SavedCover()
    {
        CBaseDoc& document = Open();
        document.GetCurrentPage()->SetHeight(2000);
        auto line = std::make_shared<CLine>(CRect{100, 100, 900, 100}, &document);
        line->SetLine(LineCode::Double);
        document.AddObject(line);
        auto box = std::make_shared<CTextBox>(CRect{100, 300, 900, 500}, &document);
        box->SetText("LEFT");
        document.AddObject(box);
        EXPECT_TRUE(document.DoSave(path));
    }

    const QString path = ScratchPath("cover.cvp");
};

TEST_F(SavedCover, LoadsOnAWorkerWithItsObjectsAndSize)
{
    std::unique_ptr<CCoverObjects> objects;
    std::thread worker([&] { objects = std::make_unique<CCoverObjects>(path); });
    worker.join();

    ASSERT_TRUE(objects->IsLoaded());
    EXPECT_EQ(objects->GetPageSize(), (CSize{1728, 2000}));
    const CAnnotList& layer = objects->GetAnnotList();
    ASSERT_EQ(layer.GetCount(), 2);
    EXPECT_EQ(layer.GetAt(0).GetType(), AnnotType::Line);
    // The line takes the black pen of a cover, not the line code that a fax would draw with.
    EXPECT_EQ(layer.GetAt(0).GetLine(), LineCode::Double);
    EXPECT_EQ(layer.GetAt(0).GetPenCode(), LineCodeToPenCode(LineCode::Double));
    EXPECT_NE(layer.GetAt(0).GetPenCode(), LineCode::Double);
    EXPECT_EQ(dynamic_cast<const CTextBox&>(layer.GetAt(1)).GetText(), "LEFT");
    EXPECT_EQ(layer.GetAt(1).GetRect(), (CRect{100, 300, 900, 500}));
}

TEST_F(SavedCover, ADamagedCoverNamesTheStepThatFailedWithTheMessageOfOpeningIt)
{
    // The first record's head no longer matches its check value.
    Bytes damaged = ReadFile(path);
    damaged.at(128 + 2) ^= 0xFF;
    const struct {
        QString path;
        CoverLoadStep step;
        const char* message;
    } cases[] = {
        {ScratchPath("missing.cvp"), CoverLoadStep::Open, "Error opening file.\nFile not found."},
        {WriteTextFile("foreign.cvp", "no cover at all"), CoverLoadStep::Header, "Error reading file header."},
        {WriteFile("damaged.cvp", damaged), CoverLoadStep::Records, "Error reading annotation."},
    };
    for (const auto& [file, step, message] : cases) {
        SCOPED_TRACE(message);
        const CCoverObjects objects(file);
        EXPECT_FALSE(objects.IsLoaded());
        EXPECT_EQ(objects.GetReading().failed, step);
        EXPECT_EQ(objects.GetReading().Message(), message);
        EXPECT_EQ(objects.GetPageSize(), DefaultPageSize);
    }
}

} // namespace
} // namespace kvx::test
