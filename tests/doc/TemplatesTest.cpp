/*
 * Registers document templates with an application and looks them up again through the getter for
 * each kind of window. A getter gives null when there is no application or no template that fits.
 */
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "res/Strings.h"
#include "tests/doc/PlainWindows.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

CMutantDocTemplate* AddTemplate(const char* docString)
{
    auto owned = std::make_unique<CMutantDocTemplate>(StringId{1, docString},
                                                      DocClasses::Of<CGroup3Doc, CFrameWnd, PlainView>());
    // Taken before the move, as `owned` is empty afterwards. The registration keeps the template,
    // and the pointer serves only for comparison.
    CMutantDocTemplate* added = owned.get();
    AddDocTemplate(std::move(owned));
    return added;
}

TEST(Templates, AreFoundByTheirTitleWithinTheWantedDocumentString)
{
    EXPECT_EQ(GetViewTemplatePtr(), nullptr);
    const CWinApp app;
    EXPECT_EQ(GetMiniTemplatePtr(), nullptr);

    // Registered first and of the plain class, so the lookups have to pass over it.
    AddDocTemplate(std::make_unique<CDocTemplate>("Kelvox\nHost", DocClasses::Of<CDocument, CFrameWnd, PlainView>()));
    CMutantDocTemplate* mini = AddTemplate("Miniature View\nUntitled");
    // A part of a title is enough, as it has always been.
    CMutantDocTemplate* preview = AddTemplate("Preview\nUntitled");
    EXPECT_EQ(GetMiniTemplatePtr(), mini);
    EXPECT_EQ(GetPreviewTemplatePtr(), preview);
    // The title \"Miniature View\" does not answer for the view template, and nothing was
    // registered for the cover or the filler.
    EXPECT_EQ(GetViewTemplatePtr(), nullptr);
    EXPECT_EQ(GetCoverTemplatePtr(), nullptr);
    EXPECT_EQ(GetFillerTemplatePtr(), nullptr);
}

} // namespace
} // namespace kvx::test
