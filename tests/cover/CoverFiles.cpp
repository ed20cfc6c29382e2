/*
 * Builds cover pages and data files for the tests: boxes are added to the builder's layer, which
 * owns them, and can then be saved as a cover in the scratch folder.
 */
#include "tests/cover/CoverFiles.h"

#include "pagefile/cover/CVPFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

CFillBox& CoverBuilder::AddField(const QString& name, const CRect& rect, const QString& text)
{
    CFillBox& box = layer.Emplace<CFillBox>(rect, &document);
    box.SetFieldName(name);
    box.SetText(text);
    return box;
}

CTextBox& CoverBuilder::AddText(const CRect& rect, const QString& text)
{
    CTextBox& box = layer.Emplace<CTextBox>(rect, &document);
    box.SetText(text);
    return box;
}

QString CoverBuilder::Save(const QString& name, CSize page) const
{
    CCVPFile cover(ScratchPath(name));
    // A failed save is reported as a test failure, but the file name is still returned.
    EXPECT_EQ(layer.SaveCover(cover, page), PageResult::Ok);
    return cover.GetFileName();
}

Bytes DataFileBytes(std::initializer_list<std::pair<QByteArray, QByteArray>> entries)
{
    QByteArray bytes;
    for (const auto& [name, value] : entries)
        bytes += name + "=\"" + value + "\"\xFF\r\n";
    return ToBytes(AsBytes(bytes));
}

} // namespace kvx::test
