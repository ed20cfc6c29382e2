#include "view/frames/DocumentKinds.h"

#include "doc/fax/Group3Doc.h"

namespace kvx {

// The class is asked for by name, which needs nothing of the document classes' own code: frames and views work, and
// are tested, with documents of any kind.

CBaseDoc* AsPageDocument(CDocument* document)
{
    return document && document->inherits("kvx::CBaseDoc") ? static_cast<CBaseDoc*>(document) : nullptr;
}

CGroup3Doc* AsFaxDocument(CDocument* document)
{
    return document && document->inherits("kvx::CGroup3Doc") ? static_cast<CGroup3Doc*>(document) : nullptr;
}

} // namespace kvx
