/*
 * Decodes or encodes one whole page with a CCodecStream of its own and turns the outcome into a
 * PageResult. Encoding reads the image band by band and shows the same rows to the icon and to the
 * coder.
 */
#include "pagefile/coding/PageCoding.h"

namespace kvx {

PageResult DecodePage(CFile& file, const CodedFormat& format, std::int64_t length, CBlockList& pool,
                      CDLImageList& image)
{
    // Tested first, since the width sets the size of the decoding buffers.
    if (format.width <= 0 || format.width > MaxImageWidth)
        return PageResult::InvalidWidth;
    CCodecStream coder;
    if (!coder.BeginDecode(file, format))
        return PageResult::SetUpFailed;
    return coder.DecodeToImage(image, pool, length) > 0 ? PageResult::Ok : PageResult::NoLines;
}

PageResult EncodePage(const PageContent& page, CFile& file, IconReducer* icon)
{
    const CDLImageList& image = page.image;
    if (image.IsEmpty())
        return PageResult::NothingToDo;
    CCodecStream coder;
    if (!coder.BeginEncode(file, {page.codingMode, image.GetPageWidth(), image.GetHeight()}))
        return PageResult::SetUpFailed;

    BandReader bands(page);
    StripResult result = StripResult::NeedNextStrip;
    for (int band = 0; band < image.GetBandCount() && result == StripResult::NeedNextStrip; ++band) {
        const ByteSpan rows = bands.Read(band);
        // EncodeStrip would answer an empty strip with NeedNextStrip, and the missing band would
        // go unnoticed.
        if (rows.empty())
            return PageResult::WriteFailed;
        if (icon)
            icon->AddPageRows(rows);
        result = coder.EncodeStrip(rows);
    }
    // Bands that run out before the coder has reached the page's height count as a failure too.
    return result == StripResult::PageComplete ? PageResult::Ok : PageResult::WriteFailed;
}

} // namespace kvx
