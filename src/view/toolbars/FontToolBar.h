#pragma once

#include "annot/text/FontList.h"
#include "view/toolbars/ToolBar.h"

#include <QComboBox>
#include <QFont>

#include <cstdint>

namespace kvx {

/// What the font bar's choices reach: the selected text, and the place that has the focus back afterwards.
class IFontTarget {
public:
    virtual void ChangeFaceName(const QString& face) = 0;
    virtual void ChangePtSize(std::uint16_t size) = 0;
    /// The text box being edited, or else the view, takes the focus.
    virtual void RestoreTextFocus() = 0;

    virtual ~IFontTarget() = default;
};

class CFontBar;

/// A combo of the font bar. Enter applies what it shows and Escape gives up; both hand the focus back to the text.
/// The arrow keys open and close the list while it is closed or Alt is held.
class CFontCombo : public QComboBox {
    Q_OBJECT

public:
    CFontCombo(CFontBar& bar, QWidget* parent);

    /// Whether the user has typed or chosen since the value was last applied or set.
    [[nodiscard]] bool Edited() const { return m_edited; }
    void SetEdited(bool edited) { m_edited = edited; }
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] bool HandleKey(QKeyEvent& key);
    [[nodiscard]] static bool OwnKey(const QKeyEvent& key);

    CFontBar& m_bar;
    bool m_edited = false;
    bool m_listClosed = false;
};

/// The bar with the face and point size of the selected text.
class CFontBar : public CStyleBar {
    Q_OBJECT

public:
    CFontBar(int id, const QString& name, QWidget* frame);

    [[nodiscard]] BarType Type() const override { return BarType::Font; }
    [[nodiscard]] bool InitControls(IniSection defaults) override;

    /// Shows the face, if the list has it, and its sizes. Applies nothing.
    void SetFontName(const QString& face);
    /// Shows the size in the box, and leaves the list as it is. Applies nothing.
    void SetPointSize(int size);
    [[nodiscard]] QString GetFontName() const;
    /// The size that the box shows; it becomes the remembered size.
    int GetPointSize();
    void FillPointSizes(const QString& face);
    [[nodiscard]] int FindSizeIndex(int size) const;
    void EnableFontCombos(bool enable);

    [[nodiscard]] CFontCombo& FaceCombo() const { return *m_faceCombo; }
    [[nodiscard]] CFontCombo& SizeCombo() const { return *m_sizeCombo; }

    /// Where the choices go; by default the active document of the frame and its view.
    void SetFontTarget(IFontTarget* target) { m_target = target; }

    /// The user's Enter in a combo: applies its value and hands the focus back.
    void OnEnter(CFontCombo& combo);
    void OnEscape(CFontCombo& combo);
    /// The user has chosen from the list, or left a combo after changing it: applies its value.
    void Apply(CFontCombo& combo);

protected:
    [[nodiscard]] QWidgetAction* ControlAt(int position) const override;
    void PlaceControls(std::vector<CommandId>& ids) override;

private:
    void ApplyFaceSelection();
    [[nodiscard]] IFontTarget& Target();

    CFontList m_fontList;
    QFont m_font;
    CFontCombo* m_faceCombo;
    CFontCombo* m_sizeCombo;
    QWidgetAction* m_faceAction;
    QWidgetAction* m_sizeAction;
    QString m_strFaceName = QStringLiteral("Arial");
    int m_nPointSize = 10;
    IFontTarget* m_target = nullptr;
    std::unique_ptr<IFontTarget> m_frameTarget;
};

} // namespace kvx
