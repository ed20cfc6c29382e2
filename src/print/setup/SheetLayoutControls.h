#pragma once

#include "platform/window/CmdTarget.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kvx {

class CPageLayoutPreviewWnd;

/// What the Layout page of the page setup sheet and the viewer's Page Setup dialog show alike: frames around the
/// pages, printing of annotations, Modify with the pages-per-sheet picker, the Paper group with the orientation and
/// size of the default printer's paper and the rows × columns of the sheet, and a preview of the sheet in the shape
/// of that paper. It receives the picker's choice.
///
/// Its owner sets the values, calls Initialise once before it is shown, and reads the values back when the user is
/// done.
class CSheetLayoutControls : public QWidget, public CCmdTarget {
    Q_OBJECT

public:
    explicit CSheetLayoutControls(QWidget* parent = nullptr);
    ~CSheetLayoutControls() override;

    /// The place under the Paper group, for what an owner adds there.
    [[nodiscard]] QVBoxLayout& BelowPaper() const { return *m_belowPaper; }

    /// Fills the check boxes from the values, asks the printer for its paper, puts the preview over the paper's
    /// outline (over the whole frame when the paper cannot be queried) and writes the texts.
    void Initialise();
    /// Asks the default printer for its paper again, as after the print setup, and shows what it says. A printer
    /// that cannot be queried leaves the orientation, the outline and the preview where they were.
    void UpdatePaper();

    /// The preview of the sheet; null before Initialise.
    [[nodiscard]] CPageLayoutPreviewWnd* Preview() const { return m_preview; }
    /// The bordered window of the preview, in the coordinates of the frame it is shown in.
    [[nodiscard]] QRect PreviewGeometry() const;
    /// The frame inside which the paper's outline is drawn.
    [[nodiscard]] QSize FrameSize() const;

    bool m_bBorders = true;
    bool m_bAnnotations = false;
    /// The printer's paper is upright. The printer decides it whenever its paper can be queried.
    bool m_bPortrait = true;
    int m_nColumns = 1;
    int m_nRows = 1;

signals:
    /// The user chose other rows and columns in the picker.
    void LayoutChosen();

private:
    /// Takes the default printer's orientation and the paper's outline. False, leaving both, when it gives no paper.
    /// `name` gets the paper's name: the one the printer gave even without a size, and none without a printer.
    bool QueryPaper(QString& name);
    void PlacePreview();
    void ShowTexts();
    void OnModify();
    void OnPagesPerSheetChosen(int, std::uint32_t choice);
    void OnBorders(bool checked);

    QCheckBox* m_borders;
    QCheckBox* m_annotations;
    QPushButton* m_modify;
    QLabel* m_orientation;
    QLabel* m_paper;
    QLabel* m_layout;
    QVBoxLayout* m_belowPaper;
    /// Stands where the preview may go; the paper's outline is fitted into it.
    QWidget* m_frame;
    QFrame* m_previewWindow = nullptr;
    CPageLayoutPreviewWnd* m_preview = nullptr;
    QString m_strPaperName;
    /// In the frame's coordinates.
    QRect m_paperOutline;
};

} // namespace kvx
