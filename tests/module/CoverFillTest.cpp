/*
 * Runs cover_fill with null and empty arguments and checks the modal frame it opens from within.
 */
#include "cover/FillerDoc.h"
#include "cover/FillerFrame.h"
#include "platform/window/Accelerators.h"
#include "res/Commands.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

#include <kvxview/Cover.h>
#include <kvxview/Templates.h>

namespace kvx::test {
namespace {

using CoverFill = ViewerHostTest;

TEST_F(CoverFill, RunsTheFillerOfTheModulesTemplate)
{
    // The answer is registered first, because cover_fill returns only when the frame has closed.
    // Send Fax must therefore be its last step: it ends the modal loop and makes the call return
    // TRUE.
    ExpectModalFrame([](CFrameWnd& frame) {
        EXPECT_NE(dynamic_cast<CFillerFrame*>(&frame), nullptr);
        EXPECT_NE(dynamic_cast<CFillerDoc*>(frame.GetActiveDocument()), nullptr);
        EXPECT_EQ(GetFillerTemplatePtr()->GetFrameWnd(), &frame);
        EXPECT_EQ(frame.windowTitle(), "Corvane Kelvox ZUL Filler") << "the document has no title of its own";
        EXPECT_EQ(FindAccelerator(frame, Cmd::EditUndo), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_FALSE(frame.acceptDrops());
        ClickButton(frame, "Send Fax");
    });
    EXPECT_TRUE(cover_fill(nullptr, nullptr, "", "", nullptr, nullptr, nullptr));
}

} // namespace
} // namespace kvx::test
