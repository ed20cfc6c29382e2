#include "module/OpenFiles.h"

#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "support/PathUtilities.h"

#include <kvxview/Viewer.h>

#include <QFileDialog>

namespace kvx {
namespace {

/// A pattern that matches names in any case, such as "*.[fF][xX][sS]" for "*.fxs".
QString CaseBlind(const QString& pattern)
{
    QString blind;
    for (const QChar c : pattern) {
        if (c.isLetter())
            blind += QString("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            blind += c;
    }
    return blind;
}

/// The filters as the dialog takes them. Their patterns stay out of sight, since the descriptions name them.
QStringList QtFilters(const std::vector<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern : filter.patterns)
            patterns.append(CaseBlind(pattern));
        result.append(filter.description + " (" + patterns.join(' ') + ')');
    }
    return result;
}

} // namespace

bool OpenFaxFilesDialog(CMutantDocTemplate& docTemplate)
{
    const auto* document = dynamic_cast<const CBaseDoc*>(docTemplate.GetFirstDocument());
    QFileDialog dialog(document ? document->GetMyDangFrame() : nullptr, Str::OpenFaxTitle);
    // Our own dialog, so that it looks alike everywhere and its parts can be reached.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = QtFilters(SplitFilterString(Str::FaxFilesFilter));
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::HideNameFilterDetails);

    const QString directory = g_IniFile.GetString(IniSection::Viewer, IniKey::DialogDirectory);
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    const int filter = g_IniFile.GetInt(IniSection::Viewer, IniKey::DialogFilter, 0);
    if (filter >= 0 && filter < filters.size())
        dialog.selectNameFilter(filters.at(filter));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    g_IniFile.PutString(IniSection::Viewer, IniKey::DialogDirectory, dialog.directory().absolutePath());
    g_IniFile.PutInt(IniSection::Viewer, IniKey::DialogFilter,
                     static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));

    // The first file marks the start of the selection, and all of them become the pages of one document.
    FileSet items;
    for (const QString& path : dialog.selectedFiles())
        items.push_back({items.empty() ? FileSetType::Fax : FileSetType::LaterFax, path});
    (void)docTemplate.OpenDocumentFile(PathOrList(std::move(items)), true);
    return true;
}

} // namespace kvx

BOOL DoOpenKVXFile(void)
{
    kvx::CMutantDocTemplate* viewer = GetViewTemplatePtr();
    return viewer && kvx::OpenFaxFilesDialog(*viewer) ? TRUE : FALSE;
}
