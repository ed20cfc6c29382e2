#pragma once

#include "doc/dialogs/PreviewFileDialogs.h"

namespace kvx {

/// Chooses fax page files. The preview shows a PCX file as a picture and a native fax file by its first page's icon.
class CFaxOpenFileDialog : public CImportImageFileDialog {
    Q_OBJECT

public:
    CFaxOpenFileDialog(QWidget* parent, const QString& title);

protected:
    void DrawFileIcon(const QString& path) override;

private:
    /// Reads the file to show it, and never writes to it.
    [[nodiscard]] bool DrawFaxIcon(const QString& path);
};

} // namespace kvx
