#include "doc/pages/TextPage.h"

#include "doc/BaseDoc.h"
#include "doc/PageFrame.h"
#include "pagefile/TXTFile.h"
#include "platform/memory/Windows1252.h"
#include "res/Strings.h"
#include "support/TextUtilities.h"

#include <algorithm>

namespace kvx {

CTextPage::CTextPage(CBaseDoc& document, const QString& path, FileSetType type)
    : CPage(document, std::make_unique<CTXTFile>(path), 0, FileKind::Text), m_type(type)
{
}

bool CTextPage::LoadPage(CBlockList& /*pool*/, bool report)
{
    auto* frame = GetDocument().FindFrame<ITextPaneFrame>();
    // Recognised text in the pane is asked about first; the user may keep it, and the page then stays unloaded.
    if (frame && !frame->LeaveOcrMode())
        return false;
    ITextPane* pane = frame ? frame->GetTextPane() : nullptr;
    if (!pane)
        return GetDocument().OnMissingTextPane();
    if (!pane->EnsureEditControl()) {
        GetDocument().DocMessageBox(Str::CannotLoadRichEdit, {});
        return false;
    }
    CFile file;
    const std::optional<QString> text = ReadText(file);
    if (!text) {
        // Else the viewer would come up blank, with nothing said.
        if (report)
            GetDocument().FileErrorMessage(file.GetError(), Str::ErrorOpeningFile);
        return false;
    }
    pane->SetText(*text);
    return true;
}

std::optional<QString> CTextPage::ReadText(CFile& file)
{
    if (!file.Open(GetFileName()))
        return std::nullopt;
    const std::int64_t length = file.GetLength();
    std::optional<Bytes> bytes = file.ReadBytes(std::min(length, MaxTextBytes));
    if (!bytes)
        return std::nullopt;

    if (m_type == FileSetType::Text13)
        UnscrambleText(*bytes);
    const bool whole = std::ssize(*bytes) == length;
    bytes->erase(std::ranges::find(*bytes, std::uint8_t{0}), bytes->end());

    // A file that is shown whole loses only the end of its last line, which would show as an empty line.
    if (whole) {
        if (!bytes->empty() && bytes->back() == '\n')
            bytes->pop_back();
        if (!bytes->empty() && bytes->back() == '\r')
            bytes->pop_back();
    }
    return FromWindows1252(*bytes);
}

} // namespace kvx
