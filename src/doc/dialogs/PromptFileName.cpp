#include "doc/dialogs/PromptFileName.h"

#include "platform/docview/DocTemplate.h"
#include "res/Strings.h"

#include <QFileDialog>

namespace kvx {

std::optional<QString> DoPromptFileName(const QString& name, const QString& title, const CDocTemplate* docTemplate,
                                        QWidget* parent)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);

    QStringList filters;
    const QString filterName = docTemplate ? docTemplate->GetDocString(DocString::FilterName) : QString();
    const QString extension = docTemplate ? docTemplate->GetDocString(DocString::FilterExt) : QString();
    if (!filterName.isEmpty() && extension.startsWith(u'.')) {
        filters << filterName;
        dialog.setDefaultSuffix(extension.mid(1));
    }
    filters << Str::AllFiles.Text().replace(u"*.*"_qs, u"*"_qs);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    if (!name.isEmpty())
        dialog.selectFile(name);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace kvx
