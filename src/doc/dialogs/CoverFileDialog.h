#pragma once

#include "doc/dialogs/BaseFileDialog.h"

namespace kvx {

/// Chooses a cover page file. The preview shows the selected cover's icon with its description under it.
class CCoverFileDialog : public CBaseFileDialog {
    Q_OBJECT

public:
    CCoverFileDialog(QWidget* parent, const QString& title);

protected:
    /// Reads the file to show it, and never writes to it. A file that is no cover shows the crossed-out frame and no
    /// description.
    void DrawFileIcon(const QString& path) override;
};

} // namespace kvx
