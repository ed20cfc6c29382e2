#include "tests/module/ViewerHost.h"

#include "module/ViewerWindows.h"
#include "platform/docview/Application.h"
#include "tests/doc/PlainWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/ModuleHost.h"

namespace kvx::test {
namespace {

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ModuleHost([] {
    SetViewerWindows({[] { return std::make_unique<CFrameWnd>(); }, [] { return std::make_unique<PlainView>(); }});
}));

} // namespace

ViewerHostTest::~ViewerHostTest()
{
    // Whatever a test leaves open goes without a question, so that the next one starts without a viewer.
    if (CDocument* document = Viewer().GetFirstDocument())
        document->SetModifiedFlag(false);
    EXPECT_TRUE(ViewFaxCheckExit());
}

CGroup3Doc& ViewerHostTest::Document()
{
    auto* document = dynamic_cast<CGroup3Doc*>(Viewer().GetFirstDocument());
    if (!document)
        throw std::runtime_error("The viewer has no document");
    return *document;
}

} // namespace kvx::test
