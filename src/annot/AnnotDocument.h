#pragma once

#include <QString>

namespace kvx {

class CAnnot;

/// What annotation objects need of the document that they lie in.
class IAnnotDocument {
public:
    /// Whether the pages are faxes, whose objects are outlined in red, rather than covers.
    [[nodiscard]] virtual bool IsFaxDocument() const = 0;

    /// The document's file; empty when it has none yet.
    [[nodiscard]] virtual QString GetDocumentPath() const = 0;

    /// Has every view repaint the place of the object.
    virtual void InvalidateObject(const CAnnot& object) = 0;

    /// The user has changed the object, so the current page needs saving. Called once for each object of an edit.
    virtual void OnObjectModified(const CAnnot& object) = 0;

protected:
    ~IAnnotDocument() = default;
};

} // namespace kvx
