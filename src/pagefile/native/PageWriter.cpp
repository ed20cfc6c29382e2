/*
 * Skips room for the header, lets the caller write the parts, and goes back at the end to fill the
 * header in. Each part's length is the distance the file's position has moved since the last part
 * ended, so every part has to be closed before the next begins.
 */
#include "pagefile/native/PageWriter.h"

#include "platform/files/File.h"

#include <utility>

namespace kvx {

PageWriter::PageWriter(CFile& file, const CFaxPageHeader& header)
    : m_file(file), m_header(header), m_start(file.GetPosition()), m_end(m_start + CFaxPageHeader::Size),
      m_ok(file.Seek(m_end))
{
    // The header may come from another page, so its old places and sizes are cleared.
    m_header.SetDataOffset(m_end);
    m_header.SetAnnotationInfo(0, 0, 0);
    m_header.SetIconOffset(0);
    m_header.SetIconWidth(0);
    m_header.SetIconHeight(0);
}

std::int64_t PageWriter::EndPart()
{
    const std::int64_t start = std::exchange(m_end, m_file.GetPosition());
    return m_end - start;
}

void PageWriter::EndData()
{
    m_header.SetDataLength(EndPart());
}

void PageWriter::EndRecords(int count)
{
    // Taken first, because EndPart moves m_end past the records.
    const std::int64_t offset = m_end;
    m_header.SetAnnotationInfo(count, offset, EndPart());
    // The field has two bytes, so a count such as 70000 does not read back the same and fails the
    // page.
    m_ok = m_ok && m_header.GetAnnotationCount() == count;
}

void PageWriter::WriteIcon(const PageIcon& icon)
{
    if (icon.IsEmpty())
        return;
    m_header.SetIconOffset(m_end);
    m_header.SetIconWidth(icon.bytesPerRow);
    m_header.SetIconHeight(icon.Rows());
    m_ok = m_ok && m_file.Write(icon.bits);
    EndPart();
}

bool PageWriter::Finish()
{
    // A header that does not lead to the page's end would cut off every page after it.
    if (!m_ok || m_header.GetNextPageOffset() != m_end || m_end > CFaxPageHeader::MaxOffset)
        return false;
    m_header.UpdateCRC();
    return m_file.Seek(m_start) && m_file.Write(m_header.GetBytes()) && m_file.Seek(m_end);
}

} // namespace kvx
