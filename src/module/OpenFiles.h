#pragma once

namespace kvx {

class CMutantDocTemplate;

/// Lets the user choose fax files, and opens them in the template as one document. False when the user cancelled.
bool OpenFaxFilesDialog(CMutantDocTemplate& docTemplate);

} // namespace kvx
