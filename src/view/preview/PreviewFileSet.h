#pragma once

#include <kvxview/Types.h>

#include <QStringList>

namespace kvx {

class CGroup3Doc;

/// A new list of the host's kind: one entry for each item of `hostList`, named as the document's pages now are, so
/// that a page that went to a copy is sent from there. An item that was converted into pages is sent as it is, unless
/// its pages went to `copies`: then those take its place, as native fax files, one for each page. A first item of the
/// converter's arguments is dropped. A block that holds a path gets a block with the path of the copy. 0 when the
/// list cannot be read or made.
[[nodiscard]] HGLOBAL RebuildPreviewFileSet(const CGroup3Doc& document, HGLOBAL hostList, const QStringList& copies);

} // namespace kvx
