#include "tests/module/ViewerHost.h"

#include "module/ViewerWindows.h"
#include "platform/docview/Application.h"
#include "tests/doc/PlainWindows.h"
#include "tests/support/Dialogs.h"

namespace kvx::test {
namespace {

/// The host's application object lives as long as the test program, since the module starts only once.
class HostEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        SetViewerWindows({[] { return std::make_unique<CFrameWnd>(); }, [] { return std::make_unique<PlainView>(); }});
        m_app = std::make_unique<CWinApp>();
        InitJNView();
    }

    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<CWinApp> m_app;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new HostEnvironment);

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
