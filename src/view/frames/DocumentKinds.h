#pragma once

namespace kvx {

class CBaseDoc;
class CDocument;
class CGroup3Doc;

// The kinds of document that the frames and views tell apart. Each gives null for a document of another kind, or none.

/// One of the editors' documents, which have pages.
[[nodiscard]] CBaseDoc* AsPageDocument(CDocument* document);
/// A fax document.
[[nodiscard]] CGroup3Doc* AsFaxDocument(CDocument* document);

} // namespace kvx
