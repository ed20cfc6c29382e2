/*
 * Edits the scaling of objects and, when exactly one was loaded, the file name of its graphic.
 * Load runs once per object and counts them; that count decides whether the name is shown, checked
 * and applied. The widgets keep the members up to date, and Apply writes the members to each
 * object.
 */
#include "view/sheets/GraphicsPage.h"

#include "annot/pictures/GraphBox.h"
#include "doc/BaseDoc.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "pagefile/graphic/ImagingLink.h"
#include "platform/window/Dialog.h"
#include "platform/window/Modal.h"
#include "res/Strings.h"
#include "support/PathUtilities.h"
#include "view/sheets/DialogUnits.h"
#include "view/sheets/RadioGroup.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

// Indexed by Choice from NoScaling on, in the order of the radio buttons. None is -1 and has no
// entry, so it must be ruled out before indexing.
constexpr std::array ScalingOfChoice{Scaling::None, Scaling::Fit, Scaling::Aspect};

} // namespace

CGraphProp::CGraphProp()
    : CObjectPage(tr("Graphics")), m_fileNameBox(new QLineEdit), m_selectButton(new QPushButton(tr("&Select...")))
{
    auto* scaling = new QGroupBox(tr("Scaling"));
    auto* scalingLayout = new QVBoxLayout(scaling);
    m_buttons = AddRadioGroup(*this, *scalingLayout, {tr("&None"), tr("&Fit in window"), tr("&Aspect fit")});

    auto* label = new QLabel(tr("F&ile name:"));
    label->setBuddy(m_fileNameBox);

    auto* layout = new QGridLayout(this);
    layout->addWidget(scaling, 0, 0);
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_fileNameBox, 2, 0);
    layout->addWidget(m_selectButton, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(3, 1);

    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int choice) { m_scaling = choice; });
    connect(m_fileNameBox, &QLineEdit::textChanged, this, [this](const QString& text) { m_fileName = text; });
    connect(m_selectButton, &QPushButton::clicked, this, &CGraphProp::OnSelect);
}

void CGraphProp::OnInitDialog()
{
    CheckIndex(*m_buttons, m_scaling);
    m_fileNameBox->setText(m_fileName);
    // The count must be final by now, so the objects have to be loaded before the page is set up.
    m_fileNameBox->setVisible(OffersFileName());
    m_selectButton->setVisible(OffersFileName());
}

bool CGraphProp::OnKillActive()
{
    // A name of spaces alone counts as missing. Trimming is for this test only; the stored name
    // stays as typed.
    if (OffersFileName() && m_fileName.trimmed().isEmpty()) {
        RefuseField(*m_fileNameBox, Str::GraphicNameMissing);
        return false;
    }
    return true;
}

void CGraphProp::Load(CAnnot& object)
{
    // The name of one graphic is offered; with several there is no name that all could take.
    const auto* graphic = dynamic_cast<const CGraphBox*>(&object);
    // The first object sets the name and a second one empties it again.
    m_fileName = m_loadedCount == 0 && graphic ? graphic->GetFileName() : QString();
    ++m_loadedCount;

    // The code is tested by bits, with Fit before Aspect, so Fit wins if both are set. A code with
    // neither bit leaves the choice as it was.
    const auto code = static_cast<unsigned>(object.GetScaling());
    if (code == 0)
        m_scaling = NoScaling;
    else if ((code & static_cast<unsigned>(Scaling::Fit)) != 0)
        m_scaling = FitInWindow;
    else if ((code & static_cast<unsigned>(Scaling::Aspect)) != 0)
        m_scaling = AspectFit;
}

void CGraphProp::Apply(CAnnot& object)
{
    // With no choice made, each object keeps its own scaling.
    if (m_scaling >= 0)
        object.SetScaling(ScalingOfChoice.at(static_cast<std::size_t>(m_scaling)));
    auto* graphic = dynamic_cast<CGraphBox*>(&object);
    // An unchanged name is skipped, which spares the graphic from being opened again.
    if (graphic && OffersFileName() && graphic->GetFileName() != m_fileName) {
        graphic->SetFileName(m_fileName);
        // A file that cannot be read shows the placeholder; the box keeps the name the user gave.
        (void)graphic->Reopen();
    }
}

void CGraphProp::OnSelect()
{
    CImportImageFileDialog dialog(true, CImagingLink::GetFileFilter(), this, Str::SelectGraphicTitle);
    const CAnnot* kept = KeptObject();
    const auto* document = kept ? dynamic_cast<const CBaseDoc*>(kept->GetDocument()) : nullptr;
    dialog.SetUnits(static_cast<int>(DialogUnits(document ? document->GetMyDangFrame() : nullptr)));
    dialog.SelectFilterOf(m_fileName);
    // Qt's file dialog works with forward slashes while the box shows native ones, so the path is
    // converted both ways.
    if (!m_fileName.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(m_fileName));
    if (!dialog.DoModal())
        return;
    // Setting the text also updates the file name member, through the textChanged connection.
    m_fileNameBox->setText(QDir::toNativeSeparators(dialog.GetPathName()));
    SetModified();
}

} // namespace kvx
