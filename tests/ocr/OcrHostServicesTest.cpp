// The host's recognition services as a host with no display meets them: a program of its own, with no application
// object, that knows the module by its shared library and public headers alone.

#include "tests/ocr/OcrJobFiles.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/RunTool.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int PatienceMilliseconds = 120'000;

struct HostRun {
    QByteArray answer;
    QByteArray errors;
};

/// Runs the host on `arguments` and gives its answer, TRUE or FALSE.
HostRun RunHost(const QStringList& arguments)
{
    const SpawnResult run = Spawn(BuildPath("tests/OcrHost"), arguments, ScratchPath(), {}, PatienceMilliseconds);
    EXPECT_TRUE(run.finished) << "it hung";
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return {run.output.trimmed(), run.errors};
}

/// The two-page invoice under `name` in the scratch folder.
QString InvoiceFaxAt(const QString& name)
{
    const QString path = ScratchPath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFile::rename(InvoiceFax(), path));
    return path;
}

/// A bitmap that the page decoder does not read.
QString WriteBitmap(const QString& path)
{
    QImage image(64, 64, QImage::Format_Mono);
    image.fill(1);
    QDir().mkpath(QFileInfo(ScratchPath(path)).absolutePath());
    EXPECT_TRUE(image.save(ScratchPath(path), "BMP"));
    return ScratchPath(path);
}

struct SavedCase {
    const char* name;
    QString input;  ///< in the scratch folder
    QString folder; ///< the same, or empty for none
    int format;
    QString output; ///< in the scratch folder
};

void PrintTo(const SavedCase& saved, std::ostream* out)
{
    *out << saved.name;
}

class OcrHostSaves : public testing::TestWithParam<SavedCase> {};

TEST_P(OcrHostSaves, TheTextUnderTheNameMadeOfTheFirstFile)
{
    const SavedCase& saved = GetParam();
    const QString input = InvoiceFaxAt(saved.input);
    const Bytes before = ReadFile(input);
    // With no display the progress flag changes nothing.
    QStringList arguments{"--progress", "--format", QString::number(saved.format)};
    if (!saved.folder.isEmpty()) {
        QDir().mkpath(ScratchPath("out"));
        arguments << "--folder" << ScratchPath(saved.folder);
    }
    EXPECT_EQ(RunHost(arguments << input).answer, "TRUE");

    EXPECT_EQ(ReadFile(input), before);
    const QString output = ScratchPath(saved.output);
    ASSERT_TRUE(QFile::exists(output)) << ListFolder(ScratchPath("fax")).join(' ').toStdString();
    // Beside the input there is only what was asked for.
    const QStringList besideInput = ListFolder(ScratchPath("fax"));
    EXPECT_EQ(besideInput.size(), saved.folder.isEmpty() ? 2 : 1) << besideInput.join(' ').toStdString();
    const QByteArray text =
        output.endsWith(".rtf") ? RunTool("unrtf", {"--text", output}).output : ReadTextFile(output);
    EXPECT_THAT(text.toStdString(), HasSubstr("Invoice 4711 [net]"));
    EXPECT_THAT(text.toStdString(), HasSubstr("Please pay by Friday."));
    EXPECT_THAT(text.toStdString(), HasSubstr("Second page"));
}

INSTANTIATE_TEST_SUITE_P(
    OcrHostServices, OcrHostSaves,
    testing::Values(SavedCase{"BesideTheFax", "fax/FX000123.FXS", {}, 115, "fax/FX000120.rtf"},
                    SavedCase{"InAFolder", "fax/FX000123.FXS", "out", 115, "out/FX000120.rtf"},
                    SavedCase{"InAFolderEndingInASlash", "fax/FX000123.FXS", "out/", 115, "out/FX000120.rtf"},
                    SavedCase{"TwoDotsInAFolder", "fax/A.B.FXS", "out", 115, "out/0.rtf"},
                    SavedCase{"AShortExtension", "fax/A.PC", {}, 115, "fax/0.rtf"},
                    SavedCase{"ACodeBelowTheTableAsText", "fax/FX000123.FXS", {}, 50, "fax/FX000120.txt"}),
    [](const testing::TestParamInfo<SavedCase>& info) { return info.param.name; });

TEST(OcrHostServices, FormatZeroKeepsTheResultBesideTheFaxAndNothingElse)
{
    const QString input = InvoiceFaxAt("fax/FX000123.FXS");
    const Bytes before = ReadFile(input);
    EXPECT_EQ(RunHost({"--format", "0", input}).answer, "TRUE");

    EXPECT_EQ(ReadFile(input), before);
    EXPECT_THAT(ListFolder(ScratchPath("fax")), UnorderedElementsAre("FX000123.FXS", "FX000120.ocr"));
    EXPECT_TRUE(ReadTextFile(ScratchPath("fax/FX000120.ocr")).startsWith(R"([a;"XDOC"])"));
}

TEST(OcrHostServices, AFailedPageFailsTheRunThoughALaterFileSucceeds)
{
    const QString bitmap = WriteBitmap("fax/FX000123.BMP");
    const QString fax = InvoiceFaxAt("fax/FX000124.FXS");
    const Bytes before = ReadFile(fax);

    for (const QStringList& files : {QStringList{bitmap}, QStringList{bitmap, fax}}) {
        const HostRun run = RunHost(QStringList{"--format", "103"} + files);
        EXPECT_EQ(run.answer, "FALSE");
        EXPECT_THAT(run.errors.toStdString(), HasSubstr("Errors in OCR processing."));
        EXPECT_THAT(ListFolder(ScratchPath("fax")), UnorderedElementsAre("FX000123.BMP", "FX000124.FXS"));
    }
    EXPECT_EQ(ReadFile(fax), before);
}

TEST(OcrHostServices, RefusesANameThatNoOutputCanBeMadeOf)
{
    const QString fax = InvoiceFaxAt("fax/.FXS");
    // Record 0 names every output; one too long for a path buffer is refused, not cut.
    const QString tooLong = ScratchPath("fax/") + QString(260, u'x') + ".FXS";
    for (const QString& first : {fax, tooLong}) {
        const HostRun run = RunHost({first, fax});
        EXPECT_EQ(run.answer, "FALSE");
        EXPECT_THAT(run.errors.toStdString(), IsEmpty());
    }
    EXPECT_THAT(ListFolder(ScratchPath("fax")), ElementsAre(".FXS"));
}

TEST(OcrHostServices, SaysSoWhenTheEngineIsMissing)
{
    // The module looks for its plug-ins beside its own file: a copy of it in a folder that holds only the converter.
    const std::filesystem::path place = QFile::encodeName(ScratchPath("module")).toStdString();
    std::filesystem::create_directories(place);
    const std::filesystem::path library = std::filesystem::canonical(BuildPath("libkvxview.so.7").toStdString());
    std::filesystem::copy_file(library, place / "libkvxview.so.7");
    std::filesystem::create_symlink(std::filesystem::canonical(BuildPath("kvxocrconvert.so").toStdString()),
                                    place / "kvxocrconvert.so");
    const QString fax = InvoiceFaxAt("fax/FX000123.FXS");

    const QByteArray searchPath = qgetenv("LD_LIBRARY_PATH");
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(ScratchPath("module")));
    const HostRun run = RunHost({fax});
    qputenv("LD_LIBRARY_PATH", searchPath);

    EXPECT_EQ(run.answer, "FALSE");
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("Cannot load ICR server."));
    EXPECT_THAT(ListFolder(ScratchPath("fax")), ElementsAre("FX000123.FXS"));
}

} // namespace
} // namespace kvx::test
