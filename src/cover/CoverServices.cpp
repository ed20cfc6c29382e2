/*
 * Answers questions about a cover file and fills one in with no window. Each query takes a path
 * and opens the file anew through OpenReadableCover, so the queries share no state and can come in
 * any order. FillCoverInvisibly branches on the field count: with no fields the data file is
 * written from a null list, otherwise the text objects are loaded, expanded, filled and written
 * out.
 */
#include "cover/CoverServices.h"

#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "platform/Geometry.h"
#include "platform/memory/Windows1252.h"
#include "support/MessageBoxes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kvx {

namespace {

/// Text is set at the cover's vertical resolution, in lines per inch.
constexpr int CoverLinesPerInch = 196;
constexpr int PointsPerInch = 72;
constexpr LONG BoldWeight = 700;
constexpr LONG NormalWeight = 400;

KvxLogFont LogFontOf(const CTextBox& box)
{
    KvxLogFont font{};
    // The negative height asks for character height, as in a Windows LOGFONT, and MulDiv rounds to
    // nearest: 12 points give -12 * 196 / 72 = -32.67, so -33.
    font.height = MulDiv(-box.GetPtSize(), CoverLinesPerInch, PointsPerInch);
    font.weight = box.GetBold() ? BoldWeight : NormalWeight;
    font.italic = box.GetItalic() ? 1 : 0;
    font.underline = box.GetUnderline() ? 1 : 0;
    const Bytes face = ToWindows1252(box.GetFaceName());
    // A longer name is cut one byte short of the array; as font starts zeroed, the last byte stays
    // the terminator.
    std::memcpy(font.faceName, face.data(), std::min(face.size(), sizeof font.faceName - 1));
    return font;
}

/// The service goes on after telling the user: the host has its answer either way.
void SaveCoverData(const QString& coverPath, const QString& dataPath, const CAnnotList* list)
{
    if (!WriteCoverData(coverPath, dataPath, list))
        AppMessageBox(Str::CannotCreateDataFile);
}

} // namespace

bool OpenReadableCover(CCVPFile& cover)
{
    if (cover.Open() && cover.ReadValidHeader() && cover.GetWidth() > 0 && cover.GetHeight() > 0)
        return true;
    cover.Close();
    return false;
}

int CountCoverFields(const QString& coverPath)
{
    CCVPFile cover(coverPath);
    if (!OpenReadableCover(cover) || cover.GetAnnotationCount() <= 0)
        return 0;
    return CAnnotList::CountFillFields(cover);
}

bool CoverHasFieldTokens(const QString& coverPath)
{
    CCVPFile cover(coverPath);
    return OpenReadableCover(cover) && cover.GetAnnotationCount() > 0 && CAnnotList::FileHasFieldTokens(cover);
}

std::optional<FirstFieldAttributes> DescribeFirstField(const QString& coverPath)
{
    CCVPFile cover(coverPath);
    CAnnotList boxes;
    if (!OpenReadableCover(cover) || cover.GetAnnotationCount() <= 0 || !boxes.LoadFillBoxRecords(cover))
        return std::nullopt;
    const CFillBox* first = boxes.GetFirstFillBox();
    if (!first)
        return std::nullopt;
    const CRect rect = first->GetRect();
    // A box stored from right to left still gets a positive size: left 300 and right 100 give a
    // width of 200.
    return FirstFieldAttributes{
        .rect = {0, 0, std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top)},
        .font = LogFontOf(*first),
        .text = first->GetText(),
    };
}

bool FillCoverInvisibly(const InvisibleFill& fill)
{
    // Zero also stands for a cover that could not be read, and hasTokens is then false too.
    if (CountCoverFields(fill.coverPath) == 0) {
        const bool hasTokens = CoverHasFieldTokens(fill.coverPath);
        SaveCoverData(fill.coverPath, fill.outputDataPath, nullptr);
        return hasTokens;
    }

    CCVPFile cover(fill.coverPath);
    CAnnotList objects;
    if (!OpenReadableCover(cover))
        return false;
    // What could be read of damaged records is filled in all the same, as the filler would show it.
    (void)objects.LoadTextRecords(cover);
    cover.Close();

    // Asked before the expansion, which may replace the very tokens that the result reports.
    bool hasTokens = objects.HasFieldTokens();
    if (fill.table)
        ExpandTokensInList(objects, {fill.table, TokenPass::Stored});
    if (!fill.inputDataPath.isEmpty())
        (void)LoadCoverData(objects, std::nullopt, fill.inputDataPath);
    // Set after the input data is loaded, so that this text wins over what the data put in the
    // same field.
    if (CFillBox* first = objects.GetFirstFillBox(); first && fill.firstFieldText)
        first->SetText(*fill.firstFieldText);
    // The input data and the first field's text may bring tokens of their own.
    hasTokens = hasTokens || objects.HasFieldTokens();
    SaveCoverData(fill.coverPath, fill.outputDataPath, &objects);
    return hasTokens;
}

} // namespace kvx
