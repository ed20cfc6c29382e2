#include "view/preview/PreviewDialogs.h"

#include "view/preview/PreviewState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

QStringList ChoiceTexts(CPreviewChangeDialog::Kind kind)
{
    if (kind == CPreviewChangeDialog::Kind::Image)
        return {QObject::tr("Save image changes and send"), QObject::tr("Discard changes")};
    return {QObject::tr("Merge annotation with image and send"), QObject::tr("Save annotation without sending"),
            QObject::tr("Discard annotation")};
}

} // namespace

CPreviewChangeDialog::CPreviewChangeDialog(Kind kind, QWidget* owner)
    : CDialog(kind == Kind::Image ? tr("Preview Image Changed") : tr("Preview Annotation Changed"), owner),
      m_choices(new QButtonGroup(this)), m_modifyBox(new QCheckBox(tr("Modify original attachment")))
{
    auto* options = new QGroupBox(tr("Options"));
    auto* layout = new QVBoxLayout(options);
    const int flags[] = {ChangeChoice::First, ChangeChoice::Second, ChangeChoice::Third};
    int index = 0;
    for (const QString& text : ChoiceTexts(kind)) {
        auto* button = new QRadioButton(text);
        m_choices->addButton(button, flags[index++]);
        layout->addWidget(button);
    }
    // The choice starts at the first option, as the user cannot clear a group of options.
    m_choices->buttons().front()->setChecked(true);
    layout->addWidget(m_modifyBox);
    Content().addWidget(options);
}

void CPreviewChangeDialog::OnInitDialog()
{
    m_modifyBox->setEnabled(m_allowModify);
    m_modifyBox->setChecked(m_modifyAttachment);
}

bool CPreviewChangeDialog::OnOK()
{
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
    m_applyToAll->setEnabled(toSeveral);
    // Yes and No both end the dialog as OK; only the result tells them apart.
    Buttons().setStandardButtons(QDialogButtonBox::NoButton);
    QPushButton* yes = Buttons().addButton(tr("&Yes"), QDialogButtonBox::ActionRole);
    QPushButton* no = Buttons().addButton(tr("&No"), QDialogButtonBox::ActionRole);
    Buttons().addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { Finish(Decision::Send); });
    connect(no, &QPushButton::clicked, this, [this] { Finish(0); });
}

void CFaxPreviewDialog::Finish(std::uint32_t send)
{
    m_result = send | (m_applyToAll->isChecked() ? Decision::ApplyToAll : 0);
    accept();
}

} // namespace kvx
