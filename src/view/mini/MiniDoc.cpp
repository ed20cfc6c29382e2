/*
 * Links the miniature to its fax document; SetMainDoc alone stores the pointer, as a CGroup3Doc,
 * which makes the static_cast back valid.
 */
#include "view/mini/MiniDoc.h"

#include "doc/fax/Group3Doc.h"

namespace kvx {

void CMiniDoc::SetMainDoc(CGroup3Doc* document)
{
    m_pMainDoc = document;
}

CGroup3Doc* CMiniDoc::GetMainDoc() const
{
    return static_cast<CGroup3Doc*>(m_pMainDoc.data());
}

} // namespace kvx
