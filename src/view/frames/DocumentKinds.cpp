/*
 * Tells document kinds apart by qobject_cast, so classes derived from the requested one match too.
 */
#include "view/frames/DocumentKinds.h"

#include "doc/fax/Group3Doc.h"

namespace kvx {

CBaseDoc* AsPageDocument(CDocument* document)
{
    return qobject_cast<CBaseDoc*>(document);
}

CGroup3Doc* AsFaxDocument(CDocument* document)
{
    return qobject_cast<CGroup3Doc*>(document);
}

} // namespace kvx
