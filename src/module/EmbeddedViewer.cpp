#include "cover/CoverView.h"
#include "doc/BaseDoc.h"
#include "view/embed/ViewFxs.h"

#include <kvxview/EmbeddedViewer.h>

#include <QApplication>

#include <new>

KvxViewFxs* CViewFxs_Create(DWORD doubleClickId, DWORD unused, BOOL coverMode)
{
    using namespace kvx;
    // The viewer is a widget, and a widget without an application would end the host's process.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (!coverMode)
        return new (std::nothrow) CViewFxs(doubleClickId, unused);
    // Cover pages are shown as the designer shows them, by a document and a view that only the module knows.
    return new (std::nothrow) CViewFxs(doubleClickId, unused,
                                       EmbeddedCoverClasses{.makeDocument = [] { return std::make_unique<CBaseDoc>(); },
                                                            .makeView = [] { return std::make_unique<CCoverView>(); }});
}
