#pragma once

#include "platform/window/Dialog.h"

#include <QStringList>

#include <cstdint>

class QButtonGroup;
class QCheckBox;

namespace kvx {

/// What the user chose in one of the two page dialogs.
namespace ChangeChoice {
inline constexpr int First = 1;
inline constexpr int Second = 2;
inline constexpr int Third = 4;
/// Added when "Modify original attachment" is ticked.
inline constexpr int ModifyOriginal = 8;
} // namespace ChangeChoice

/// Asks what becomes of a previewed page's changes: of its image, or of its annotations.
class CPreviewChangeDialog : public CDialog {
    Q_OBJECT

public:
    enum class Kind { Image, Annotation };

    CPreviewChangeDialog(Kind kind, QWidget* owner);

    /// Whether the user may tick "Modify original attachment", and whether it starts ticked.
    void SetAllowModify(bool allow) { m_allowModify = allow; }
    void SetModifyAttachment(bool modify) { m_modifyAttachment = modify; }
    /// ChangeChoice values; valid after OK.
    [[nodiscard]] int GetResultFlags() const { return m_resultFlags; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    QButtonGroup* m_choices;
    QCheckBox* m_modifyBox;
    bool m_allowModify = false;
    bool m_modifyAttachment = false;
    int m_resultFlags = 0;
};

/// Asks, at a close by other means than the bar's buttons, whether the fax is still to be sent.
class CFaxPreviewDialog : public CDialog {
    Q_OBJECT

public:
    CFaxPreviewDialog(bool toSeveral, QWidget* owner);

    /// Decision::Send or 0, with Decision::ApplyToAll when the box was ticked; valid after OK.
    [[nodiscard]] std::uint32_t GetResult() const { return m_result; }

private:
    void Finish(std::uint32_t send);

    QCheckBox* m_applyToAll;
    std::uint32_t m_result = 0;
};

} // namespace kvx
