#pragma once

#include "annot/shapes/Box.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/doc/PlainWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

namespace kvx::test {

/// A viewer template of the application, whose fax documents have a plain frame and view.
class FaxDocTest : public testing::Test {
protected:
    FaxDocTest()
    {
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CFrameWnd, PlainView>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    /// Opens through the template, as a host does.
    CGroup3Doc& Open(const PathOrList& source)
    {
        auto* document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(source, true));
        if (!document)
            throw std::runtime_error("The viewer opened no document");
        return *document;
    }

    /// Puts a box on the current page, as the drawing tools do.
    static void Draw(CGroup3Doc& document, const CRect& rect = {100, 100, 400, 300})
    {
        document.AddObject(
            std::make_shared<CBox>(rect, &document, LineCode::Single, Border::Square, Shade::Transparent));
    }

    CWinApp app;
    CMutantDocTemplate* viewer;
};

} // namespace kvx::test
