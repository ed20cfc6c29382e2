#include "doc/dialogs/PromptFileName.h"

#include "doc/dialogs/BaseFileDialog.h"
#include "platform/docview/DocTemplate.h"
#include "res/Strings.h"

#include <QFileInfo>

namespace kvx {

std::optional<QString> DoPromptFileName(const QString& name, const QString& title, const CDocTemplate* docTemplate,
                                        QWidget* parent)
{
    // The template's own type, if it has one, and then all files.
    QString filter;
    const QString filterName = docTemplate ? docTemplate->GetDocString(DocString::FilterName) : QString();
    const QString extension = docTemplate ? docTemplate->GetDocString(DocString::FilterExt) : QString();
    const bool ownType = !filterName.isEmpty() && extension.startsWith(u'.');
    if (ownType)
        filter += filterName + "|*" + extension + '|';
    filter += Str::AllFiles.Text() + "|*.*|";

    CBaseFileDialog dialog(false, filter, parent, title);
    if (ownType)
        dialog.setDefaultSuffix(extension.mid(1));
    // The dialog takes the folder only from an absolute name; a relative one would start it in the working folder.
    if (!name.isEmpty())
        dialog.selectFile(name.contains(u'/') ? QFileInfo(name).absoluteFilePath() : name);
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetPathName();
}

} // namespace kvx
