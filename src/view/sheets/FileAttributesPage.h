#pragma once

#include "platform/window/PropertyPage.h"

#include <QString>

class QLabel;

namespace kvx {

class CBasePage;

/// The File Attributes page: what the file system and the page header tell of the file of a page. It only shows.
class RFileAttributes : public CPropertyPage {
    Q_OBJECT

public:
    /// The page must outlive the sheet.
    explicit RFileAttributes(CBasePage& page);

    /// The text of a field, by its label without the colon, such as "File size".
    [[nodiscard]] QString GetField(const QString& label) const;

    /// The names of the file's attributes, each but the last of the old archive bit followed by ", ".
    [[nodiscard]] static QString AttributeText(const QString& path);

protected:
    void OnInitDialog() override;

private:
    void SetField(const QString& label, const QString& text);

    CBasePage& m_page;
};

/// Shows the sheet with the File Attributes page of `page`, over `owner`.
void ShowFileAttributes(CBasePage& page, QWidget* owner);

} // namespace kvx
