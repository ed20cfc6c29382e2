#pragma once

#include "annot/text/FontList.h"
#include "annot/text/TextFormat.h"
#include "view/sheets/ObjectPage.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// The Font page: face, size, styles, alignment and colour of the text of text boxes and fill boxes.
///
/// A box that is being edited in place is read from its text control, and only what the user changes on the page is
/// sent to it, so that the control keeps the format that the user has given the text meanwhile.
class CTextProp : public CObjectPage {
    Q_OBJECT

public:
    enum AlignmentChoice { Left, Centre, Right };
    enum ColorChoice { BlackText, WhiteText };

    CTextProp();

    [[nodiscard]] const QString& GetFaceName() const { return m_faceName; }
    [[nodiscard]] int GetPointSize() const { return m_pointSize; }
    [[nodiscard]] QComboBox& GetFaceList() const { return *m_faceList; }
    [[nodiscard]] QComboBox& GetSizeList() const { return *m_sizeList; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }

    /// The sample text in the face, size and styles, centred in the frame.
    static void DrawPreview(CDC& dc, const CRect& client, const CFont& font);
    /// The size of `sizes` equal to `wanted`, or else the nearest; the first of two that are equally near.
    [[nodiscard]] static int NearestSize(std::span<const int> sizes, int wanted);

protected:
    void OnInitDialog() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    void FillFaceCombo();
    /// Lists the sizes of the face and selects the size, or the nearest one, which becomes the point size.
    void FillSizeCombo();
    /// The font of the preview, sized for the screen.
    [[nodiscard]] CFont CreatePreviewFont() const;
    void OnFaceChange(int index);
    void OnSizeChange(int index);

    int m_alignment = Left;
    int m_color = BlackText;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_pointSize = 0;
    QString m_faceName;
    /// What the text control showed when the box was loaded while it was being edited.
    std::optional<TextFormat> m_inPlaceFormat;
    CFontList m_fontList;

    QComboBox* m_faceList;
    QComboBox* m_sizeList;
    QCheckBox* m_boldBox;
    QCheckBox* m_italicBox;
    QCheckBox* m_underlineBox;
    QButtonGroup* m_alignmentButtons;
    QButtonGroup* m_colorButtons;
    CPreviewBox* m_preview;
};

} // namespace kvx
