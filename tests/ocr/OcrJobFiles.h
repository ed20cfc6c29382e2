#pragma once

#include "platform/Geometry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Page files for the job, rendered by Ghostscript as fine fax pages, and what they hold.
namespace kvx::test {

/// A native fax of two pages in the scratch folder: page 1 says "Invoice 4711 [net]" and, below it, "Please pay by
/// Friday."; page 2 "Second page". Helvetica 14 pt, 1 inch from the left edge.
QString InvoiceFax();
/// The rendered band of text line `line` of a page, from 0, in page pixels: from above the capitals to below the
/// descenders, and from the left edge of the text to well beyond its end.
CRect InvoiceTextBox(int line);
/// The left edge of the text, in page pixels.
int InvoiceTextLeft();
/// A character of the text, about.
int InvoiceCharacterWidth();
/// The middle of the word "Please" on page 1.
CPoint InvoicePleaseMiddle();

/// A native fax of one page with 45 lines of text, in the scratch folder.
QString LongFax();

/// A result file in the engine's syntax with one line, "Stored text", behind two blank lines.
QByteArray StoredResult();

/// The names of the temporary files of recognition in the private folder, sorted.
QStringList TemporaryFiles();

} // namespace kvx::test
