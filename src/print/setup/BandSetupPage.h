#pragma once

#include "platform/window/PropertyPage.h"

#include <QPointer>

#include <array>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGridLayout;
class QPlainTextEdit;

namespace kvx {

/// What a header or footer page shows: nothing, its fields (the header's field grid, the footer's page number), or
/// a text of the user's own.
enum class BandMode : int { None = 0, Fields = 1, Custom = 2 };

/// The header and footer pages of the page setup sheet, in what they share: the contents area, which shows an empty
/// frame, the fields or the custom text by the mode, the alignment list and the three mode buttons.
///
/// A page is set up when it first comes to the front, and its text is taken from its mode when it stops being the
/// front page, so that a page the user never opens gives back just what it was loaded with.
class CBandSetupPage : public CPropertyPage {
    Q_OBJECT

public:
    /// 0 left, 1 centre, 2 right: the index in the alignment list.
    int m_nAlignment = 0;
    QString m_strText;
    /// A BandMode; any other value is taken as none.
    int m_nMode = 0;

    /// The editor of the custom text; null until the custom mode is first chosen.
    [[nodiscard]] QPlainTextEdit* CustomEdit() const { return m_customEdit; }

protected:
    /// `modeLabels` are the texts of the three mode buttons, in the order of the modes.
    CBandSetupPage(const QString& title, const std::array<QString, 3>& modeLabels);

    /// The rows beside the mode buttons; the alignment is row 0.
    [[nodiscard]] QGridLayout& Options() const { return *m_options; }
    [[nodiscard]] QComboBox& AlignmentList() const { return *m_alignmentList; }
    /// The area in which the fields are shown. A widget placed in it is kept covering it.
    [[nodiscard]] QWidget& ContentArea() const { return *m_content; }

    /// Fills the page's own lists, once, when the page first comes to the front.
    virtual void InitialiseControls() {}
    /// The widget that shows the fields, made when there is none. Null when it cannot be made; asking again tries
    /// again.
    [[nodiscard]] virtual QWidget* FieldsView() = 0;
    /// The text of the fields mode, as the page is left.
    [[nodiscard]] virtual QString FieldsText() const = 0;
    /// Whether a text loaded into the page is shown in the custom edit when that is first made.
    [[nodiscard]] virtual bool IsCustomText(const QString& text) const { return !text.isEmpty(); }
    /// The content area was laid out anew, and its widgets cover it again.
    virtual void OnContentResized() {}

    void OnSetActive() override;
    [[nodiscard]] bool OnKillActive() override;

private:
    void EnterMode(BandMode mode);
    [[nodiscard]] QPlainTextEdit& MakeCustomEdit();

    QWidget* m_content;
    QFrame* m_frame;
    QGridLayout* m_options;
    QComboBox* m_alignmentList;
    QButtonGroup* m_modeButtons;
    QPointer<QWidget> m_fieldsView;
    QPlainTextEdit* m_customEdit = nullptr;
    bool m_initialised = false;
};

} // namespace kvx
