#pragma once

#include <QString>

class QFileDialog;

namespace kvx::test {

/// Clicks the file of that name in the dialog's list, once the list shows it.
void SelectInList(QFileDialog& dialog, const QString& name);

} // namespace kvx::test
