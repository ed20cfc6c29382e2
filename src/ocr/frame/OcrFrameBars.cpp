// The recognition bars: a toolbar array of the frame's own, apart from the viewer's bars, whose layout is kept under
// "OCRToolbars" in registry.ini. Region mode shows the exit and manual-select bars, text mode the exit, edit and font
// bars; the way back to the page saves the layout and destroys them.

#include "doc/BaseDoc.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrSelectPagesDlg.h"
#include "ocr/job/OcrJob.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QComboBox>
#include <QFont>
#include <QFontInfo>

namespace kvx {
namespace {

const CommandId ExitButtons[] = {Cmd::OcrReturnToViewer};
// The region type box stands in the gaps from position 8 on.
const CommandId ManualSelectButtons[] = {
    Cmd::OcrSelectTool, Cmd::OcrSelectRegion, Cmd::OcrDeleteRegion, {}, {}, Cmd::OcrGo, Cmd::OcrCancel, {}, {}, {},
};
const CommandId EditButtons[] = {
    Cmd::FileSave, {}, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste, Cmd::EditUndo, {}, Cmd::OcrSpelling, {},
};
const CommandId FontButtons[] = {
    Cmd::TextLeft,
    Cmd::TextCenter,
    Cmd::TextRight,
    {},
    Cmd::TextBold,
    Cmd::TextItalic,
    Cmd::TextUnderline,
    {},
    {},
    {},
    {},
    {},
};

/// The font bar of the recognised text: the face and size go to the text view's selection, and the focus back to its
/// control.
class TextFontTarget : public IFontTarget {
public:
    explicit TextFontTarget(const COcrFrame& frame) : m_frame(frame) {}

    void ChangeFaceName(const QString& face) override
    {
        if (COcrEditView* text = m_frame.GetTextView())
            (void)text->SetFont(face, 0);
    }
    void ChangePtSize(std::uint16_t size) override
    {
        if (COcrEditView* text = m_frame.GetTextView())
            (void)text->SetFont({}, size);
    }
    void RestoreTextFocus() override
    {
        const COcrEditView* text = m_frame.GetTextView();
        if (CRtfEdit* control = text ? text->GetEditControl() : nullptr)
            control->setFocus(Qt::OtherFocusReason);
    }

private:
    const COcrFrame& m_frame;
};

/// The bars each mode shows; the rest of the four are hidden by it.
std::vector<StringId> BarsOf(FrameMode mode)
{
    switch (mode) {
    case FrameMode::Region:
        return {Str::ExitToolbar, Str::OcrManualSelectToolbar};
    case FrameMode::Text:
        return {Str::ExitToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar};
    default:
        return {};
    }
}

} // namespace

bool COcrFrame::MapBarsAndLink()
{
    MapCommand(Cmd::OcrToolbars, &COcrFrame::OnOcrToolbars, [this] { return m_ocrBars && !IsJobBusy(); });
    MapCommand(Cmd::OcrSelectPages, &COcrFrame::OnOcrSelectPages);
    // Text mode's View menu zooms the page above the text, also while the text view is active and the commands come
    // here past it.
    const auto zoomsPage = [this] {
        CView* page = GetImagePane();
        return m_mode == FrameMode::Text && page && GetActiveView() != page;
    };
    MapCommandWhile(
        {Cmd::View100, Cmd::View50, Cmd::View25, Cmd::ViewWholePage, Cmd::ViewPageWidth}, zoomsPage,
        [this](CommandId id) { (void)GetImagePane()->SendCommand(id); },
        [this](CCmdUI& ui) {
            const CCmdUI page = GetImagePane()->QueryCommand(ui.Id());
            ui.Enable(page.IsEnabled());
            if (page.IsCheckable())
                ui.SetCheck(page.IsChecked());
        });
    MapMessage(WM_OCRTEXTNOTIFY, &COcrFrame::OnTextViewNotify);
    return true;
}

bool COcrFrame::CreateOcrToolbars()
{
    if (m_ocrBars)
        return true;
    m_ocrBars = std::make_unique<CToolBarArray>(*this, SettingName(IniSection::OcrToolbars), IniSection::DefaultViewer);
    m_ocrBars->SetStyle(GetToolBarArray() ? GetToolBarArray()->GetStyle() : BarStyle::Default);
    const bool restored = m_ocrBars->LoadBarState();
    // A bar that cannot be made is missing; the frame's showing and hiding of it then does nothing.
    if (!restored)
        (void)CreateDefaultOcrToolbars();
    // Captions are not part of the stored layout; the exit bar gets them whichever way it was made.
    (void)m_ocrBars->MakeCaptionBar(Str::ExitToolbar, ExitButtons);
    // The font bar formats the recognised text, not the page's annotations.
    if (auto* font = dynamic_cast<CFontBar*>(m_ocrBars->FindBar(Str::OcrFontToolbar.number))) {
        if (!m_fontTarget)
            m_fontTarget = std::make_unique<TextFontTarget>(*this);
        font->SetFontTarget(m_fontTarget.get());
    }
    // The user's choice of a type goes to the selected region.
    if (CRegionTypeBar* types = GetRegionTypeBar()) {
        connect(&types->RegionCombo(), &QComboBox::activated, this, [this] {
            if (m_job && !IsJobBusy())
                (void)m_job->ApplyRegionType();
        });
    }
    return restored;
}

bool COcrFrame::CreateDefaultOcrToolbars()
{
    // Docked at the top in this order.
    const BarDefinition bars[] = {
        {Str::ExitToolbar, {std::begin(ExitButtons), std::end(ExitButtons)}, true},
        {Str::OcrManualSelectToolbar,
         {std::begin(ManualSelectButtons), std::end(ManualSelectButtons)},
         false,
         BarType::RegionType},
        {Str::OcrEditToolbar, {std::begin(EditButtons), std::end(EditButtons)}},
        {Str::OcrFontToolbar, {std::begin(FontButtons), std::end(FontButtons)}, false, BarType::Font},
    };
    for (const BarDefinition& definition : bars) {
        if (CStyleBar* bar = m_ocrBars->MakeDefaultBar(definition)) {
            // Each mode shows its own; the user may not change the buttons of any but the font bar.
            bar->m_bVisible = false;
            bar->m_bReadOnly = bar->GetID() != Str::OcrFontToolbar.number;
            m_ocrBars->ShowBar(*bar, false);
        }
        // Without the manual-select bar the text's bars are not made either.
        if (definition.name.number == Str::OcrManualSelectToolbar.number &&
            !m_ocrBars->FindBar(Str::OcrManualSelectToolbar.number))
            return false;
    }
    return true;
}

void COcrFrame::DestroyOcrToolbars()
{
    if (!m_ocrBars)
        return;
    // A layout that cannot be written leaves the one before, which is not worth a message on the way back.
    (void)m_ocrBars->SaveBarState();
    m_ocrBars.reset();
}

void COcrFrame::ShowOcrToolbars(FrameMode mode)
{
    const std::vector<StringId> shown = BarsOf(mode);
    if (shown.empty()) {
        if (mode == FrameMode::Page)
            DestroyOcrToolbars();
        return;
    }
    (void)CreateOcrToolbars();
    if (!m_ocrBars)
        return;
    MarkOcrToolbars(mode);
    for (StringId name : shown) {
        if (CStyleBar* bar = m_ocrBars->FindBar(name.number))
            m_ocrBars->ShowBar(*bar, true);
    }
    if (mode == FrameMode::Text)
        ShowTextFont();
}

void COcrFrame::MarkOcrToolbars(FrameMode mode)
{
    const std::vector<StringId> shown = BarsOf(mode);
    for (StringId name : {Str::ExitToolbar, Str::OcrManualSelectToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar})
        m_ocrBars->SetHiddenByMode(name.number, std::find(shown.begin(), shown.end(), name) == shown.end());
}

void COcrFrame::ShowTextFont()
{
    const COcrEditView* text = GetTextView();
    const CRtfEdit* control = text ? text->GetEditControl() : nullptr;
    auto* font = m_ocrBars ? dynamic_cast<CFontBar*>(m_ocrBars->FindBar(Str::OcrFontToolbar.number)) : nullptr;
    if (!control || !font)
        return;
    QString face = control->GetFaceName();
    // A face that the display lacks shows in another; the box names the one the text is seen in.
    if (font->FaceCombo().findText(face, Qt::MatchFixedString) < 0)
        face = QFontInfo(QFont(face)).family();
    font->SetFontName(face);
    font->SetPointSize(control->GetFontSize());
}

void COcrFrame::ShowRegionType()
{
    CRegionTypeBar* types = GetRegionTypeBar();
    const QString name = m_job ? m_job->GetRegionTypeName() : QString();
    if (types && !name.isEmpty())
        types->RegionCombo().setCurrentText(name);
}

void COcrFrame::OnOcrSelectPages()
{
    const CBaseDoc* document = GetActivePageDocument();
    if (!document || IsJobBusy())
        return;
    OnFrameAnnotHide();
    CSelectPagesDlg dialog(this);
    dialog.m_nTotalPages = document->GetTotalPages();
    dialog.m_nCurrentPage = document->GetCurrentPageNumber() + 1;
    dialog.m_nFromPage = dialog.m_nCurrentPage;
    dialog.m_nToPage = dialog.m_nTotalPages;
    if (dialog.DoModal())
        RecognizePages(dialog.m_nFromPage, dialog.m_nToPage);
}

CRegionTypeBar* COcrFrame::GetRegionTypeBar() const
{
    return m_ocrBars ? dynamic_cast<CRegionTypeBar*>(m_ocrBars->FindBar(Str::OcrManualSelectToolbar.number)) : nullptr;
}

void COcrFrame::OnOcrToolbars()
{
    if (!m_ocrBars)
        return;
    // The file holds the layout as it was when the setup opened, which Cancel after a change brings back.
    (void)m_ocrBars->SaveBarState();
    const BarLayout before = m_ocrBars->Capture();
    bool accepted = false;
    {
        CToolBarSetup setup(*m_ocrBars);
        accepted = setup.DoModal();
    }
    if (accepted || m_ocrBars->Capture() == before)
        return;
    // The bars come back as saved, each shown or hidden as it was; the mode only puts its others away again.
    m_ocrBars.reset();
    (void)CreateOcrToolbars();
    if (m_ocrBars)
        MarkOcrToolbars(m_mode);
    ShowRegionType();
    ShowTextFont();
}

} // namespace kvx
