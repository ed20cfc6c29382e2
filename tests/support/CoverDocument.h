#pragma once

#include "annot/AnnotDocument.h"

namespace kvx::test {

/// What the objects of a cover that a test makes lie in: a cover's document, with no file, that shows nothing.
class CoverDocument final : public IAnnotDocument {
public:
    bool IsFaxDocument() const override { return false; }
    QString GetDocumentPath() const override { return {}; }
    void InvalidateObject(const CAnnot&) override {}
    void OnObjectModified(const CAnnot&) override {}
};

} // namespace kvx::test
