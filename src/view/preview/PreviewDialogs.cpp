/*
 * Two dialogs ask what to do with a changed preview page and whether a fax is still to be sent,
 * and each packs its answer into one flag value. For the first, the setters must be called before
 * the dialog runs, because its widgets take those values on initialisation; OnOK then reads the
 * widgets back. The second sets its result in the handlers of Yes and No.
 */
#include "view/preview/PreviewDialogs.h"

#include "view/preview/PreviewState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace kvx {
namespace {

/// The options of the dialog, each with its ChangeChoice value.
std::vector<std::pair<int, QString>> Choices(CPreviewChangeDialog::Kind kind)
{
    // The values are separate bits, which leaves room to add ModifyOriginal to any of them. An
    // image change has no third option.
    if (kind == CPreviewChangeDialog::Kind::Image)
        return {{ChangeChoice::First, QObject::tr("Save image changes and send")},
                {ChangeChoice::Second, QObject::tr("Discard changes")}};
    return {{ChangeChoice::First, QObject::tr("Merge annotation with image and send")},
            {ChangeChoice::Second, QObject::tr("Save annotation without sending")},
            {ChangeChoice::Third, QObject::tr("Discard annotation")}};
}

} // namespace

CPreviewChangeDialog::CPreviewChangeDialog(Kind kind, QWidget* owner)
    : CDialog(kind == Kind::Image ? tr("Preview Image Changed") : tr("Preview Annotation Changed"), owner),
      m_choices(new QButtonGroup(this)), m_modifyBox(new QCheckBox(tr("Modify original attachment")))
{
    auto* options = new QGroupBox(tr("Options"));
    auto* layout = new QVBoxLayout(options);
    for (const auto& [choice, text] : Choices(kind)) {
        auto* button = new QRadioButton(text);
        // The button's id is its ChangeChoice value, so the checked id can be used directly as a
        // flag.
        m_choices->addButton(button, choice);
        layout->addWidget(button);
    }
    layout->addWidget(m_modifyBox);
    Content().addWidget(options);
}

void CPreviewChangeDialog::OnInitDialog()
{
    // The choice starts at the first: with none, OK would keep the preview open and say nothing.
    m_choices->button(ChangeChoice::First)->setChecked(true);
    // The box can be ticked and disabled at once, showing a decision that the user can no longer
    // alter. OnOK still reports the tick in that case.
    m_modifyBox->setEnabled(m_allowModify);
    m_modifyBox->setChecked(m_modifyAttachment);
}

bool CPreviewChangeDialog::OnOK()
{
    // checkedId gives -1 when no button is checked, which as flags would set every bit, so it is
    // raised to 0. The second option with the box ticked gives 2 | 8 = 10.
    m_resultFlags = std::max(m_choices->checkedId(), 0);
    if (m_modifyBox->isChecked())
        m_resultFlags |= ChangeChoice::ModifyOriginal;
    return true;
}

CFaxPreviewDialog::CFaxPreviewDialog(bool toSeveral, QWidget* owner)
    : CDialog(tr("Fax Preview"), owner), m_applyToAll(new QCheckBox(tr("&Apply change to all recipients")))
{
    Content().addWidget(new QLabel(tr("Do you still want to send this fax?")));
    Content().addWidget(m_applyToAll);
    // For a single recipient the box stays unticked and disabled, so ApplyToAll cannot get into
    // the result.
    m_applyToAll->setEnabled(toSeveral);
    // Yes and No both end the dialog as OK; only the result tells them apart.
    Buttons().setStandardButtons(QDialogButtonBox::NoButton);
    // Buttons with the action role do not close the dialog by themselves; the handlers connected
    // below do that through Finish.
    QPushButton* yes = Buttons().addButton(tr("&Yes"), QDialogButtonBox::ActionRole);
    QPushButton* no = Buttons().addButton(tr("&No"), QDialogButtonBox::ActionRole);
    Buttons().addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { Finish(Decision::Send); });
    connect(no, &QPushButton::clicked, this, [this] { Finish(0); });
}

// The result is stored before accept ends the dialog. A plain No gives 0, which is also the value
// left after Cancel, so a caller must first check that the dialog ended as OK.
void CFaxPreviewDialog::Finish(std::uint32_t send)
{
    m_result = send | (m_applyToAll->isChecked() ? Decision::ApplyToAll : 0);
    accept();
}

} // namespace kvx
