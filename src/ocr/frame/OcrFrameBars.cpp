// The recognition bars: a toolbar array of the frame's own, apart from the viewer's bars, whose layout is kept under
// "OCRToolbars" in registry.ini. Region mode shows the exit and manual-select bars, text mode the exit, edit and font
// bars; the way back to the page saves the layout and destroys them.

#include "doc/BaseDoc.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrSelectPagesDlg.h"
#include "ocr/job/OcrJob.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QComboBox>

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
    MapMessage(WM_OCRTEXTNOTIFY, &COcrFrame::OnTextViewNotify);
    return true;
}

bool COcrFrame::CreateOcrToolbars()
{
    if (m_ocrBars)
        return true;
    m_ocrBars = std::make_unique<CToolBarArray>(*this, SettingName(IniSection::OcrToolbars), IniSection::DefaultViewer);
    m_ocrBars->SetStyle(GetToolBarArray() ? GetToolBarArray()->GetStyle() : BarStyle::Default);
    // The bars are docked in one row of their own at the top, in this order, when no layout was saved.
    m_ocrBars->AddDefaultBar({Str::ExitToolbar, {std::begin(ExitButtons), std::end(ExitButtons)}, true});
    m_ocrBars->AddDefaultBar({Str::OcrManualSelectToolbar,
                              {std::begin(ManualSelectButtons), std::end(ManualSelectButtons)},
                              false,
                              BarType::RegionType});
    m_ocrBars->AddDefaultBar({Str::OcrEditToolbar, {std::begin(EditButtons), std::end(EditButtons)}});
    m_ocrBars->AddDefaultBar(
        {Str::OcrFontToolbar, {std::begin(FontButtons), std::end(FontButtons)}, false, BarType::Font});
    const bool restored = m_ocrBars->Restore();
    // A bar that cannot be made is missing; the frame's showing and hiding of it then does nothing.
    if (!restored)
        (void)CreateDefaultOcrToolbars();
    // Captions are not part of the stored layout; the exit bar gets them whichever way it was made.
    (void)m_ocrBars->MakeCaptionBar(Str::ExitToolbar, ExitButtons);
    return restored;
}

bool COcrFrame::CreateDefaultOcrToolbars()
{
    for (int index = 0; index < m_ocrBars->GetCount(); ++index) {
        CStyleBar* bar = m_ocrBars->GetToolBar(index);
        // Each mode shows its own; the user may not change the buttons of any but the font bar.
        bar->m_bVisible = false;
        bar->m_bReadOnly = bar->GetID() != Str::OcrFontToolbar.number;
        m_ocrBars->ShowBar(*bar, false);
    }
    return m_ocrBars->FindBar(Str::OcrManualSelectToolbar.number) != nullptr;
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
    const bool existed = m_ocrBars != nullptr;
    (void)CreateOcrToolbars();
    if (!m_ocrBars)
        return;
    if (CRegionTypeBar* types = GetRegionTypeBar(); types && !existed) {
        // The user's choice of a type goes to the selected region.
        connect(&types->RegionCombo(), &QComboBox::activated, this, [this] {
            if (m_job && !IsJobBusy())
                (void)m_job->ApplyRegionType();
        });
    }
    for (StringId name : {Str::ExitToolbar, Str::OcrManualSelectToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar}) {
        const bool show = std::find(shown.begin(), shown.end(), name) != shown.end();
        m_ocrBars->SetHiddenByMode(name.number, !show);
        if (CStyleBar* bar = m_ocrBars->FindBar(name.number); bar && show)
            m_ocrBars->ShowBar(*bar, true);
    }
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
    // The file holds the layout as it was when the setup opened, which Cancel brings back.
    (void)m_ocrBars->SaveBarState();
    bool accepted = false;
    {
        CToolBarSetup setup(*m_ocrBars);
        accepted = setup.DoModal();
    }
    if (accepted)
        return;
    m_ocrBars.reset();
    ShowOcrToolbars(m_mode);
}

} // namespace kvx
