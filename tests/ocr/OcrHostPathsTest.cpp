#include "ocr/host/OcrHostPaths.h"

#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

namespace kvx {
namespace {

TEST(OcrOutputBase, IsTheFirstFileLessItsExtensionEndingInZero)
{
    struct Case {
        QString path;
        QString folder;
        std::optional<QString> base;
    };
    const Case cases[] = {
        {"/fax/FX000123.FXS", "", "/fax/FX000120"},
        {"/fax/FX000123.FXS", "/out", "/out/FX000120"},
        {"/fax/FX000123.FXS", "/out/", "/out/FX000120"},
        {"C:\\FAX\\FX000123.FXS", "D:\\OUT\\", "D:\\OUT\\FX000120"},
        // The folder's name loses one more extension, as it always did.
        {"/fax/A.B.FXS", "/out", "/out/0"},
        {"/fax/A.B.FXS", "", "/fax/A.0"},
        // An extension is what follows the last dot of the file's own name, of any length, or nothing.
        {"/fax/A.PC", "", "/fax/0"},
        {"/fax.d/FAX", "", "/fax.d/FA0"},
        {"C:\\FAX.D\\FAX", "", "C:\\FAX.D\\FA0"},
        {"/fax/.FXS", "", std::nullopt},
        {"/fax/.B.FXS", "/out", std::nullopt},
        {"/fax/", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OcrOutputBase(c.path, c.folder), c.base) << c.path.toStdString() << " in " << c.folder.toStdString();
}

TEST(OcrOutputFile, TakesTheFormatsExtensionOrPlainText)
{
    struct Case {
        int format;
        bool view;
        QString path;
        int saved;
    };
    const Case cases[] = {
        {115, false, "/nowhere/F0.rtf", 115}, {114, false, "/nowhere/F0.xls", 114},
        {50, false, "/nowhere/F0.txt", 103},  {0, false, "/nowhere/F0.txt", 103},
        {115, true, "/nowhere/F0.txt", 103},  {107, false, "/nowhere/F0.txt", 103},
    };
    for (const Case& c : cases) {
        const OcrOutputFile file = MakeOcrOutputFile("/nowhere/F0", c.format, c.view);
        EXPECT_EQ(file.path, c.path) << c.format;
        EXPECT_EQ(file.formatCode, c.saved) << c.format;
    }
}

TEST(FindOcrResultFile, TellsAStoredResultFromOtherFilesInAnyCase)
{
    using enum StoredOcrResult;
    struct Case {
        const char* name;
        QByteArray bytes;
        StoredOcrKind kind;
        StoredOcrResult answer;
    };
    const Case cases[] = {
        {"A0.ocr", "\r\n\r\n[a;\"XDOC\"]\r\n", StoredOcrKind::Ocr, ResultFile},
        {"B0.OCR", " \t\n[a;\"XDOC\"]", StoredOcrKind::Ocr, ResultFile},
        {"C0.ocr", "plain [a;\"XDOC\"]", StoredOcrKind::Ocr, OtherFile},
        {"D0.ocr", "[" + QByteArray(130, 'x') + "XDOC", StoredOcrKind::Ocr, OtherFile},
        {"E0.ocr", "", StoredOcrKind::Ocr, OtherFile},
        {"F0.TXT", "text", StoredOcrKind::Text, Text},
        {"G0.rtf", "{\\rtf1}", StoredOcrKind::RichText, RichText},
        {"H0.txt", "text", StoredOcrKind::RichText, None},
    };
    for (const Case& c : cases) {
        test::WriteTextFile(c.name, c.bytes);
        const QString base = test::ScratchPath(QString(c.name).left(2));
        EXPECT_EQ(FindOcrResultFile(base, c.kind), c.answer) << c.name;
        if (c.answer != None) {
            EXPECT_EQ(StoredOcrPath(base, c.kind), test::ScratchPath(c.name)) << c.name;
        }
    }
    EXPECT_EQ(FindOcrResultFile(test::ScratchPath("Z0"), StoredOcrKind::Ocr), None);
}

} // namespace
} // namespace kvx
