/*
 * Checks three things about older fax files: how they are recognised, how they are converted in
 * place, and how a host reads their rows through an open descriptor. OlderFile builds the inputs
 * as a text header with coded data behind it. The conversion tests compare the whole folder as
 * well as the file, so stray files show up. The reading tests go through ReadLikeAHost, which has
 * to make a starting call before it asks for rows.
 */
#include "pagefile/older/OlderFaxFile.h"

#include "pagefile/native/FaxPageHeader.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <kvxview/OlderFaxFile.h>

#include <QFile>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr int HeaderSize = 80;

// A shorter text is filled up with zero bytes to 80 and a longer one is cut there, so the data
// begin at offset 80 in each case.
Bytes OlderFile(const QByteArray& text, ByteSpan data)
{
    Bytes file = ToBytes(AsBytes(text));
    file.resize(HeaderSize);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// The extension counts in any case of letters, the tag only in capitals. Without a tag, the data
// decide: seven zero bytes before 28 9B 15 are accepted, eight are not.
TEST(OlderFaxFile, IsKnownByItsExtensionAndItsTagOrAWhiteFirstLine)
{
    const struct {
        const char* name;
        Bytes bytes;
        bool older;
    } cases[] = {
        {"a.fxs", OlderFile("KELVOX", {}), true},
        {"a.FxR", OlderFile("KELDOS 3", Hex("01")), true},
        {"a.FXD", OlderFile("", Hex("00 00 00 00 00 00 00 28 9B 15")), true},
        {"b.fxs", OlderFile("", Hex("00 00 00 00 00 00 00 00 28 9B 15")), false},
        {"c.fxs", OlderFile("kelvox", Hex("01")), false},
        {"a.fx", OlderFile("KELVOX", Hex("01")), false},
        {"a.fxm", OlderFile("KELVOX", Hex("01")), false},
        {"d.fxs", ToBytes(AsBytes("KELVOX, but too short")), false},
    };
    for (const auto& [name, bytes, older] : cases)
        EXPECT_EQ(IsOlderFaxFile(WriteFile(name, bytes)), older) << name;
}

TEST(OlderFaxFile, BecomesANativePageWithTheSameData)
{
    const Bytes data = Encode(Chart(1), CodingMode::Group3);
    const QString path = WriteFile("old.fxs", OlderFile(QByteArray("KELVOX").leftJustified(HeaderSize, '\xE9'), data));
    const QString neighbour = WriteTextFile("old.BK1", "not ours");

    // The host's name is in capitals while the file on disk is in small letters, so the path must
    // be found regardless of case.
    ASSERT_EQ(ConvertVornToFX3(QFile::encodeName(ScratchPath("OLD.FXS")), 0), 1);

    const Bytes file = ReadFile(path);
    // The 80 header bytes become 79 characters, and byte 0xE9 is read as é, as in Latin-1.
    CFaxPageHeader expected(2800, 1728, 0, data.size(), QString("KELVOX").leftJustified(79, u'é'));
    expected.ClearCheckMark();
    expected.UpdateCRC();
    EXPECT_EQ(ToBytes(ByteSpan(file).first(CFaxPageHeader::Size)), ToBytes(expected.GetBytes()));
    EXPECT_TRUE(std::ranges::equal(ByteSpan(file).subspan(CFaxPageHeader::Size), data));
    EXPECT_EQ(ListFolder(), (QStringList{"old.BK1", "old.fxs"}));
    EXPECT_EQ(AsChars(ReadFile(neighbour)), "not ours");
}

TEST(OlderFaxFile, StaysAsItWasWhenConversionFails)
{
    // A header with no data behind it is recognised as an older file but cannot be converted.
    const Bytes empty = OlderFile("KELVOX", {});
    const QString path = WriteFile("old.fxs", empty);
    EXPECT_EQ(ConvertOlderFaxFile(path, 1), PageResult::InvalidData);
    EXPECT_EQ(ReadFile(path), empty);
    EXPECT_EQ(ConvertVornToFX3(nullptr, 1), -14);

    const Bytes older = OlderFile("KELVOX", Hex("00 28 9B 15"));
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        // Fails the first operation of a kind, then the second, and so on, until a conversion
        // finishes before reaching the nth. That nth must be above 1, or no such operation took
        // place.
        for (int nth = 1;; ++nth) {
            // Written anew on each pass because the last pass for the previous operation converted
            // it, and before the fault is set so that this write is not the one to fail.
            WriteFile(path, older);
            const FileFault fault(operation, nth);
            const PageResult result = ConvertOlderFaxFile(path, 1);
            if (!fault.Triggered()) {
                EXPECT_GT(nth, 1);
                break;
            }
            EXPECT_EQ(result, PageResult::WriteFailed);
            EXPECT_EQ(ReadFile(path), older);
            EXPECT_EQ(ListFolder(), QStringList{"old.fxs"});
        }
    }
}

/// Reads the data of an older file as a host does, `maxRows` at a time until none come.
PagePixels ReadLikeAHost(ByteSpan data, int maxRows, bool fine)
{
    QFile file(WriteFile("old.fxs", OlderFile("KELVOX", data)));
    // Unbuffered, so that the seek moves the descriptor itself, from which the reader goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.seek(HeaderSize));
    // The starting call asks for no rows and answers 1; later calls answer with the number of
    // rows.
    EXPECT_EQ(KVXReadFaxData(file.handle(), 0, nullptr, 0, FALSE, TRUE), 1);

    Bytes page;
    Bytes rows(maxRows * 216);
    while (const int count = KVXReadFaxData(file.handle(), maxRows, rows.data(), 1728, fine, FALSE)) {
        page.insert(page.end(), rows.begin(), rows.begin() + count * 216);
        // Asking for zero rows gives zero and must not lose the place, as the next pass goes on
        // from it.
        EXPECT_EQ(KVXReadFaxData(file.handle(), 0, rows.data(), 1728, fine, FALSE), 0);
    }
    return {1728, page};
}

TEST(ReadFaxData, GoesOnAtTheBitWhereTheLastCallStopped)
{
    // The dense lines are longer than the pieces in which the file is read.
    for (const PagePixels& page : {Chart(4).Rows(500, 150), RandomPage(1728, 20, 2)}) {
        const Bytes data = Encode(page, CodingMode::Group3);
        for (const int maxRows : {1, 7, 1000})
            EXPECT_TRUE(SamePixels(ReadLikeAHost(data, maxRows, true), page)) << maxRows;
        // Six rows hold three standard lines, each given twice. With room for one row, the second
        // copy is dropped and not kept for the next call.
        EXPECT_TRUE(SamePixels(ReadLikeAHost(data, 6, false), page.Doubled()));
        EXPECT_TRUE(SamePixels(ReadLikeAHost(data, 1, false), page)) << "no room for the second row";
    }
}

TEST(ReadFaxData, LeavesOutADamagedLineAndOneThatIsCutShort)
{
    // Four lines: whole, damaged, whole, and one that ends too early. The two whole ones remain,
    // so reading picks up again after the damage.
    const Bytes data = Hex("00 28 9B 15  00 28 9B FF FF  00 28 9B 15  00 28 9B");
    EXPECT_TRUE(SamePixels(ReadLikeAHost(data, 10, true), PagePixels(1728, 2)));
    EXPECT_EQ(ReadLikeAHost(Bytes(5000, 0xFF), 10, true).Height(), 0);
}

} // namespace
} // namespace kvx::test
