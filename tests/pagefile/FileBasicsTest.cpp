#include <kvxview/FaxHeader.h>

#include "pagefile/Crc16.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/TXTFile.h"
#include "pagefile/native/FXFile.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

void Put(Bytes& bytes, int offset, const char* hex)
{
    std::ranges::copy(Hex(hex), bytes.begin() + offset);
}

TEST(FaxHeader, IsMadeByteForByte)
{
    Bytes header(KVX_FAX_HEADER_SIZE, 0xEE);
    KVXmakefx3header(header.data(), 2200, 1728, 1, 0x01020304, "Test\xE9");

    Bytes expected(KVX_FAX_HEADER_SIZE);
    Put(expected, 0, "0B 23 C8 C0 06 98 08 00 00 54 65 73 74 E9");
    Put(expected, 89, "80");
    Put(expected, 101, "01");
    Put(expected, 115, "01 04 03 02 01 00 00 01");
    EXPECT_EQ(header, expected);

    KVXmakefx3header(header.data(), 2200, 1728, 1, 0x01020304, std::string(200, 'x').c_str());
    std::fill_n(expected.begin() + 9, 79, 'x');
    EXPECT_EQ(header, expected);
}

TEST(FaxHeader, ValidationClearsTheCheckFieldsOfAnyChangedHeader)
{
    EXPECT_EQ(ComputeCRC16(AsBytes("123456789")), 0xBB3D);

    Bytes sound(KVX_FAX_HEADER_SIZE);
    KVXmakefx3header(sound.data(), 2200, 1728, 1, 0, nullptr);
    UpdateHeaderCRC(sound.data());
    Bytes header = sound;
    EXPECT_EQ(ValidateHeaderCRC(header.data()), 1);
    EXPECT_EQ(header, sound);

    for (int i = 0; i < KVX_FAX_HEADER_SIZE; ++i) {
        header = sound;
        header[i] ^= 0x10;
        EXPECT_EQ(ValidateHeaderCRC(header.data()), 1);
        EXPECT_EQ(Bytes(header.begin() + 120, header.end()), Bytes(8)) << i;
    }
}

TEST(FileKinds, GoByTheFirstBytes)
{
    const std::pair<const char*, FileKind> starts[] = {
        {"00 14 83 32 00", FileKind::EncodedBft},
        {"0A", FileKind::Pcx},
        {"B1 68 DE", FileKind::Dcx},
        {"42 4D", FileKind::Bmp},
        {"49 49 2A 00", FileKind::Tiff},
        {"49 49 2A 01", FileKind::Unknown},
        {"0C BD", FileKind::Cover},
        {"0B 23", FileKind::Native},
    };
    for (const auto& [start, kind] : starts) {
        Bytes bytes = Hex(start);
        bytes.resize(128);
        const QString path = WriteFile("file", bytes);
        EXPECT_EQ(FXFile(path).GetFileKind(), kind) << start;
        EXPECT_EQ(GetFileKind(path), kind == FileKind::Cover ? FileKind::Unknown : kind) << start;
    }
    EXPECT_EQ(GetFileKind(WriteSampleFax("two.fxs", 2)), FileKind::NativeMultiPage);
    EXPECT_EQ(GetFileKind(WriteFile("short", Hex("0B 23"))), FileKind::Unknown);
    EXPECT_EQ(GetFileKind(ScratchPath("missing")), FileKind::Unknown);
}

TEST(FileKinds, ChooseTheClassThatReadsThePages)
{
    const QString path = WriteSampleFax("two.fxs", 2);
    for (const FileKind kind : {FileKind::Native, FileKind::NativeMultiPage}) {
        const std::unique_ptr<FXFile> file = MakePageFile(kind, path);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->GetFileName(), path);
        EXPECT_EQ(file->GetPageCount(), 2);
    }
    for (const FileKind kind :
         {FileKind::None, FileKind::Cover, FileKind::EncodedBft, FileKind::Text, FileKind::Unknown})
        EXPECT_EQ(MakePageFile(kind, path), nullptr) << int(kind);
}

TEST(BaseFile, ChangesTheFileOnlyOnCommit)
{
    const QString path = WriteFile("data", Hex("01 02 03"));
    CBaseFile file(path);
    EXPECT_FALSE(file.SafeWrite(Hex("09")));
    EXPECT_EQ(file.GetErrorCode(), FileErrorCode::NotOpen);

    ASSERT_TRUE(file.Create() && file.SafeWrite(Hex("09")));
    file.Close();
    EXPECT_EQ(ReadFile(path), Hex("01 02 03"));
    EXPECT_EQ(ListFolder(), QStringList{"data"});

    ASSERT_TRUE(file.OpenForUpdate() && file.SafeSeek(1) && file.SafeWrite(Hex("09")) && file.Commit());
    EXPECT_EQ(ReadFile(path), Hex("01 09 03"));

    file.RemoveFile();
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(file.GetErrorCode(), FileErrorCode::OpenFailed);
    EXPECT_EQ(file.GetError(), FileError::FileNotFound);
}

TEST(TextFile, ReadsLinesHoweverTheyEnd)
{
    const QByteArray filler(255, 'x');
    const std::pair<QByteArray, QByteArrayList> texts[] = {
        {"ab\r\ncd\r\n", {"ab", "cd"}},
        {"ab\ncd\n\nef", {"ab", "cd", "", "ef"}},
        {"ab\rcd\r", {"ab", "cd"}},
        {filler + "\r\n" + filler + filler, {filler, filler + filler}},
        {"", {}},
    };
    for (const auto& [text, expected] : texts) {
        CTXTFile file(WriteTextFile("list.txt", text));
        ASSERT_TRUE(file.Open());
        QByteArrayList lines;
        for (QByteArray line; file.ReadLine(line); line.clear())
            lines << line;
        EXPECT_EQ(lines, expected) << text.constData();
    }
}

} // namespace
} // namespace kvx::test
