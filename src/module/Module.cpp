#include "cover/CoverDataConverter.h"
#include "cover/CoverFrame.h"
#include "cover/CoverView.h"
#include "cover/FillerDoc.h"
#include "cover/FillerFrame.h"
#include "cover/FillerView.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "module/OpenFiles.h"
#include "module/ViewerWindows.h"
#include "platform/docview/Application.h"
#include "platform/window/CmdTarget.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/mini/MiniDoc.h"
#include "view/mini/MiniFrame.h"
#include "view/mini/MiniView.h"
#include "view/mini/MultiView.h"
#include "view/preview/PreviewDoc.h"
#include "view/preview/PreviewFrame.h"
#include "view/preview/PreviewView.h"
#include "view/views/Group3View.h"

#include <kvxview/Cover.h>
#include <kvxview/Viewer.h>

namespace kvx {
namespace {

bool initialised = false;

/// The view with the commands that the folders below it cannot give it.
std::unique_ptr<CView> WithAllPages(std::unique_ptr<CView> view)
{
    if (auto* pageView = dynamic_cast<CGroup3View*>(view.get()))
        MapAllPagesCommand(*pageView);
    return view;
}

/// The viewer's template, when there are windows for it.
std::unique_ptr<CMutantDocTemplate> MakeViewerTemplate()
{
    const ViewerWindows& windows = GetViewerWindows();
    if (!windows.makeFrame || !windows.makeView)
        return nullptr;
    return std::make_unique<CMutantDocTemplate>(
        Str::ViewerTemplate, DocClasses{[] { return std::make_unique<CGroup3Doc>(); }, windows.makeFrame,
                                        [makeView = windows.makeView] { return WithAllPages(makeView()); }});
}

/// The cover page designer, which the design entries and File New and Open of cover pages use.
std::unique_ptr<CMutantDocTemplate> MakeCoverTemplate()
{
    return std::make_unique<CMutantDocTemplate>(Str::CoverTemplate,
                                                DocClasses::Of<CBaseDoc, CCoverFrame, CCoverView>());
}

/// The cover page filler, which the fill service opens.
std::unique_ptr<CMutantDocTemplate> MakeFillerTemplate()
{
    return std::make_unique<CMutantDocTemplate>(Str::FillerTemplate,
                                                DocClasses::Of<CFillerDoc, CFillerFrame, CFillerView>());
}

/// The miniature of a fax document's current page, which the document opens.
std::unique_ptr<CMutantDocTemplate> MakeMiniTemplate()
{
    return std::make_unique<CMutantDocTemplate>(Str::MiniatureTemplate,
                                                DocClasses::Of<CMiniDoc, CMiniFrame, CMiniView>());
}

/// The preview before sending, which the preview's entry points open.
std::unique_ptr<CMutantDocTemplate> MakePreviewTemplate()
{
    return std::make_unique<CMutantDocTemplate>(
        Str::PreviewTemplate,
        DocClasses{[] { return std::make_unique<CPreviewDoc>(); }, [] { return std::make_unique<CPreviewFrame>(); },
                   [] { return WithAllPages(std::make_unique<CPreviewMView>()); }});
}

} // namespace
} // namespace kvx

void InitJNView(void)
{
    using namespace kvx;
    // The templates go to the application object, so there is nothing to do before the host has made it.
    if (initialised || !GetApp())
        return;
    initialised = true;
    // A fax's list may hold filled covers, which only this folder can turn into pages.
    SetFaxItemConverter([] { return std::make_unique<CCoverDataConverter>(); });
    // They follow any templates of the host's own, in the order in which the getters look for them.
    auto viewer = MakeViewerTemplate();
    if (!viewer)
        return;
    AddDocTemplate(std::move(viewer));
    AddDocTemplate(MakeCoverTemplate());
    AddDocTemplate(MakeFillerTemplate());
    AddDocTemplate(MakeMiniTemplate());
    AddDocTemplate(MakePreviewTemplate());
    // The designer's File Open shows the cover page dialog, which stands above the designer's frame.
    SetCoverOpenDialog([] { (void)DoOpenCVPFile(); });
    // The documents stand below the dialogs, so File Open is answered here, after them on the route.
    GetAppCommandTarget()->MapCommand(Cmd::FileOpen, [] {
        if (CMutantDocTemplate* found = GetViewTemplatePtr())
            OpenFaxFilesDialog(*found);
    });
}
