#pragma once

#include "annot/text/FontList.h"
#include "print/setup/BandSetupPage.h"

#include <QPointer>

#include <span>

class QComboBox;

namespace kvx {

class CHeaderFieldGrid;

/// Whether a header text holds the header fields, labels and values on alternate lines: its first line is the first
/// label of the default header, "To:". Any other text is the user's own.
[[nodiscard]] bool IsHeaderFieldsText(const QString& text);

/// The entry of `sizes` to select for a point size of `wanted`: the only one, else the first equal to it, else the
/// first nearest to it when that is less than 100 points away, else the first. -1 for no sizes.
[[nodiscard]] int NearestSizeIndex(std::span<const int> sizes, int wanted);

/// The Header page of the page setup sheet: no header, the header fields (To, From, Sent, Pages, Subject) edited in a
/// field grid, or a custom text; with the alignment, face and point size of the header.
class CPageSetupHeaderPage : public CBandSetupPage {
    Q_OBJECT

public:
    CPageSetupHeaderPage();
    ~CPageSetupHeaderPage() override;

    /// The shape of the header fields as the printed band lays them out: label and value cells across, rows down.
    int m_nGridColumns = 1;
    int m_nGridRows = 1;
    QString m_strFaceName;
    int m_nPointSize = 0;
    /// The document's pages: the value of the "Pages:" field, which is left empty for 0.
    int m_nPageCount = 0;

    /// The field grid; null until the fields are first shown.
    [[nodiscard]] CHeaderFieldGrid* FieldGrid() const;

protected:
    void InitialiseControls() override;
    [[nodiscard]] QWidget* FieldsView() override;
    [[nodiscard]] QString FieldsText() const override;
    [[nodiscard]] bool IsCustomText(const QString& text) const override;
    void OnContentResized() override;

private:
    void FillFields(CHeaderFieldGrid& grid) const;
    /// Fills the size list with the sizes loaded last and selects the one nearest the point size.
    void FillSizes();
    void OnFaceChanged();
    void OnSizeChanged();

    CFontList m_fonts;
    QComboBox* m_faceList;
    QComboBox* m_sizeList;
    QPointer<CHeaderFieldGrid> m_grid;
};

} // namespace kvx
