#pragma once

#include "doc/fax/Miniature.h"
#include "platform/docview/Document.h"

#include <QPointer>

namespace kvx {

class CGroup3Doc;

/// The document of the miniature: only a link to the fax document whose current page it shows.
class CMiniDoc : public CDocument, public IMiniDoc {
    Q_OBJECT

public:
    void SetMainDoc(CGroup3Doc* document) override;
    /// Null once the fax document is gone.
    [[nodiscard]] CGroup3Doc* GetMainDoc() const;

private:
    QPointer<CDocument> m_pMainDoc;
};

} // namespace kvx
