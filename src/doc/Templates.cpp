#include "doc/MutantDocTemplate.h"
#include "platform/docview/Application.h"
#include "res/Strings.h"

#include <array>

namespace kvx {
namespace {

// The document strings of the five editors, in the order of their getters.
constexpr std::array TemplateStrings{Str::ViewerTemplate, Str::CoverTemplate, Str::FillerTemplate,
                                     Str::MiniatureTemplate, Str::PreviewTemplate};

/// The first of the module's templates whose window title occurs in the wanted document string, which a part of a
/// title does too. The host's own templates are passed over: they are not the module's to hand out.
CMutantDocTemplate* FindDocTemplate(std::size_t index)
{
    const QString wanted = TemplateStrings.at(index).Text();
    for (const auto& docTemplate : GetDocTemplates()) {
        auto* found = dynamic_cast<CMutantDocTemplate*>(docTemplate.get());
        if (found && wanted.contains(docTemplate->GetDocString(DocString::WindowTitle)))
            return found;
    }
    return nullptr;
}

} // namespace
} // namespace kvx

KvxDocTemplate* GetViewTemplatePtr(void)
{
    return kvx::FindDocTemplate(0);
}

KvxDocTemplate* GetCoverTemplatePtr(void)
{
    return kvx::FindDocTemplate(1);
}

KvxDocTemplate* GetFillerTemplatePtr(void)
{
    return kvx::FindDocTemplate(2);
}

KvxDocTemplate* GetMiniTemplatePtr(void)
{
    return kvx::FindDocTemplate(3);
}

KvxDocTemplate* GetPreviewTemplatePtr(void)
{
    return kvx::FindDocTemplate(4);
}
