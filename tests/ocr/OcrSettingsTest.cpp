/*
 * Checks how COcrSettings falls back to defaults, survives a round trip through the settings file,
 * reads odd values and reports a failed save, then checks the format table. The settings tests
 * work on the public members directly and use Save and Load to go through the file. The format
 * tests walk the table by row, turn a row into a code and look up the name and extension by that
 * code.
 */
#include "ocr/settings/OcrSettings.h"
#include "ocr/settings/OcrFormats.h"
#include "support/IniFile.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace kvx::test {
namespace {

// Builds the path at the time of the call, so XDG_CONFIG_HOME must already name the folder that
// Save writes under.
QString SettingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/kelvox/kelvox.ini";
}

TEST(OcrSettings, WithoutAFileTheDefaultsHold)
{
    COcrSettings settings;
    // Any value but the default will do: the 103 expected below then proves that Load sets the
    // member and does not just leave it alone.
    settings.m_outputFormat = 118;
    EXPECT_TRUE(settings.Load());
    EXPECT_EQ(settings.m_manualSelect, 0);
    EXPECT_EQ(settings.m_applyAreasToAllPages, 0);
    EXPECT_EQ(settings.m_language, 0);
    EXPECT_EQ(settings.m_rejectCharacter, u'~');
    EXPECT_EQ(settings.m_afterOcrAction, 0);
    EXPECT_EQ(settings.m_outputFormat, 103);
    EXPECT_TRUE(settings.m_outputFile.isEmpty());
    EXPECT_TRUE(settings.m_runProgram.isEmpty());
}

TEST(OcrSettings, SavedKeysStandByNameAndReadBackWhole)
{
    // Paths longer than the 259 characters of the old fields, which cut such a path into the name of another file;
    // numbers stored in their low sixteen bits.
    struct Case {
        // The stored number is the language modulo 65536: 70001 - 65536 = 4465 and 70000 - 65536 =
        // 4464.
        std::int32_t language;
        std::int32_t stored;
        QString output;
    };
    // The paths come to 329 and 400 characters. The first also holds a space and an é, so it
    // covers the encoding of the file as well.
    for (const Case& c : {Case{70'001, 4465, "/home/user/" + QString(300, u'd') + "/Rechnung café.rtf"},
                          Case{70'000, 4464, "/tmp/" + QString(391, u'o') + ".rtf"}}) {
        SCOPED_TRACE(c.output.size());
        COcrSettings settings;
        settings.m_manualSelect = 1;
        settings.m_applyAreasToAllPages = 1;
        settings.m_language = c.language;
        settings.m_rejectCharacter = u'#';
        settings.m_afterOcrAction = 2;
        settings.m_outputFormat = 115;
        settings.SetOutputFile(c.output);
        settings.SetRunProgram("/usr/bin/soffice --writer");
        ASSERT_TRUE(settings.Save());

        const QString text = QString::fromUtf8(ReadTextFile(SettingsFile()));
        EXPECT_TRUE(text.contains("[OcrOptions]\n")) << qPrintable(text);
        // Kept in a named variable because the list below holds only the pointer that constData()
        // returns.
        const QByteArray language = "Language=" + QByteArray::number(c.stored) + "\n";
        for (const char* line :
             {"ManualSelect=1\n", "ApplyAreasToAllPages=1\n", language.constData(), "RejectCharacter=#\n",
              "AfterOcrAction=2\n", "OutputFormat=115\n", "RunProgram=/usr/bin/soffice --writer\n"})
            EXPECT_TRUE(text.contains(line)) << line << qPrintable(text);

        // A fresh object, so that nothing set above can stand in for a value the file failed to
        // deliver.
        COcrSettings read;
        EXPECT_TRUE(read.Load());
        EXPECT_EQ(read.m_manualSelect, 1);
        EXPECT_EQ(read.m_applyAreasToAllPages, 1);
        EXPECT_EQ(read.m_language, c.stored);
        EXPECT_EQ(read.m_rejectCharacter, u'#');
        EXPECT_EQ(read.m_afterOcrAction, 2);
        EXPECT_EQ(read.m_outputFormat, 115);
        EXPECT_EQ(read.m_outputFile, c.output);
        EXPECT_EQ(read.m_runProgram, "/usr/bin/soffice --writer");
    }
}

TEST(OcrSettings, ValuesAreTakenAsTheyStand)
{
    struct Case {
        const char* file;
        QChar reject;
        int action;
        int format;
    };
    for (const Case& c : {
             // Neither 9 nor the unoffered format 107 is corrected on reading. An empty value, a
             // word where a number belongs and a key in another section all give the default.
             Case{"[OcrOptions]\nRejectCharacter=ab\nAfterOcrAction=9\nOutputFormat=107\n", u'a', 9, 107},
             Case{"[OcrOptions]\nRejectCharacter=\nOutputFormat=\n", u'~', 0, 103},
             Case{"[OcrOptions]\nOutputFormat=many\n", u'~', 0, 103},
             Case{"[Other]\nRejectCharacter=x\nOutputFormat=124\n", u'~', 0, 103},
         }) {
        COcrSettings settings;
        settings.Load(CIniFile(WriteTextFile("kelvox.ini", c.file)));
        EXPECT_EQ(settings.m_rejectCharacter, c.reject) << c.file;
        EXPECT_EQ(settings.m_afterOcrAction, c.action) << c.file;
        EXPECT_EQ(settings.m_outputFormat, c.format) << c.file;
    }
}

TEST(OcrSettings, ASaveThatDoesNotReachTheFileSaysSo)
{
    COcrSettings settings;
    const FileFault fault(FileOperation::Write);
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(fault.Triggered());
}

TEST(OcrFormats, EachRowHasItsTextAndExtension)
{
    ASSERT_EQ(OcrFormatCount(), 20);
    // The table's own default is its first row, 101, and not the 103 that COcrSettings falls back
    // to.
    EXPECT_EQ(OcrDefaultFormatCode(), 101);
    EXPECT_EQ(OcrFormatCode(0), 101);
    EXPECT_EQ(OcrFormatCode(19), 131);
    // Rows run from 0 to 19; a row outside them on either side gives 0, which is no format's code.
    EXPECT_EQ(OcrFormatCode(20), 0);
    EXPECT_EQ(OcrFormatCode(-1), 0);

    std::set<int> codes;
    for (int row = 0; row < OcrFormatCount(); ++row) {
        const int code = OcrFormatCode(row);
        EXPECT_TRUE(codes.insert(code).second) << code;
        EXPECT_TRUE(OcrFormatName(code).endsWith("(*." + OcrFormatExtension(code) + ")")) << code;
        // Needed beside the check above, which an empty extension would pass with a name ending in
        // "(*.)".
        EXPECT_FALSE(OcrFormatExtension(code).isEmpty()) << code;
    }
    EXPECT_EQ(OcrFormatName(127), "ASCII Standard for DOS (*.txt)");
    EXPECT_EQ(OcrFormatExtension(115), "rtf");
    EXPECT_EQ(OcrFormatExtension(131), "wpf");
    // Codes that nothing offers.
    for (int code : {107, 100, 132, 0}) {
        // 107 is a gap inside the range 101 to 131, 100 and 132 lie just outside it, and 0 is what
        // OcrFormatCode gives for a bad row.
        EXPECT_EQ(OcrFormatName(code), "") << code;
        EXPECT_EQ(OcrFormatExtension(code), "") << code;
    }
}

} // namespace
} // namespace kvx::test
