/*
 * Calls the converter plug-in's entry point directly and has outside programs read the files it
 * writes. The library is opened anew for each conversion, so a run over all formats loads it once
 * per format code.
 */
#include "tests/support/OcrConversions.h"

#include "platform/files/RuntimeLibrary.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrConverter.h>

#include <QFile>

#include <gtest/gtest.h>

namespace kvx::test {

std::int32_t ConvertOcrResult(const QString& base, const QString& destination, std::int32_t code)
{
    CRuntimeLibrary library;
    if (!library.Open(OCR_CONVERTER_LIBRARY_NAME))
        return -1;
    const auto convert = reinterpret_cast<OcrConvertEntry>(library.Find("cventry"));
    if (convert == nullptr)
        return -1;
    QByteArray writableBase = QFile::encodeName(base);
    return convert(writableBase.data(), QFile::encodeName(destination).constData(), &code);
}

int ConvertOcrResultToAllFormats(const QString& base, const QString& folder)
{
    int written = 0;
    // Only an answer of 1 counts as written; -1 for a missing plug-in adds nothing, like any other
    // answer.
    for (std::int32_t code : OcrFormatCodes)
        written += ConvertOcrResult(base, folder + "/out" + QString::number(code), code) == 1 ? 1 : 0;
    return written;
}

Judge Ssconvert()
{
    return {"ssconvert", {"-T", "Gnumeric_stf:stf_csv", "%1", "fd://1"}};
}

QByteArray Judged(const Judge& judge, const QString& file)
{
    if (judge.program.isEmpty())
        return ReadTextFile(file);
    QStringList arguments = judge.arguments;
    // This looks for an argument that is exactly %1; one that merely contains it does not count,
    // and the file then goes last.
    if (arguments.contains("%1"))
        arguments.replaceInStrings("%1", file);
    else
        arguments << file;
    const ToolResult result = RunTool(judge.program, arguments);
    EXPECT_EQ(result.exitCode, 0) << qPrintable(judge.program) << ": " << result.errors.constData();
    return result.output;
}

} // namespace kvx::test
