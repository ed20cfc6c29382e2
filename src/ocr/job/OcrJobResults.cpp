/*
 * Handles the text of a finished run: loads the engine's output into a result document, hands out
 * the text file, converts the output for the clipboard or a file, or takes over stored result
 * files in place of a run. The output is given out only in state Done, and the output kind decides
 * whether the result name or the engine names the text file. A completed copy or a save deletes
 * the engine's files and then the engine, so a further conversion is refused. The line and point
 * queries read the loaded document and return fixed values without one.
 */
#include "ocr/engine/OcrEngine.h"
#include "ocr/job/OcrJob.h"
#include "ocr/job/OcrJobRun.h"
#include "ocr/result/OcrResultDoc.h"
#include "ocr/settings/OcrFormats.h"
#include "platform/files/File.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/memory/Windows1252.h"
#include "support/FileUtilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

namespace kvx {
namespace {

/// The companions of a base that the job deletes, in the order in which it deletes them.
constexpr std::array<const char*, 5> ResultCompanions{".@tx", ".@dc", ".@fa", ".tmp", ".xdc"};
constexpr std::array<const char*, 5> EngineCompanions{".tmp", ".xdc", ".@dc", ".@fa", ".@tx"};

/// The clipboard takes these two as rich text; every other format, RTF included, as plain text.
bool IsClipboardRichText(int formatCode)
{
    return formatCode == static_cast<int>(OcrFormat::RtfWord6) ||
           formatCode == static_cast<int>(OcrFormat::WordForWindows6);
}

/// The text of a converted file: the DOS format in its own code page, every other one in Windows-1252.
QString DecodeConverted(const Bytes& bytes, int formatCode)
{
    if (formatCode == static_cast<int>(OcrFormat::AsciiStandardDos)) {
        // Which code pages the decoder knows depends on the Qt build. If this one is unknown, the
        // bytes are read as Windows-1252, which gives the same text for plain ASCII.
        QStringDecoder decoder("IBM850");
        if (decoder.isValid())
            return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return FromWindows1252(bytes);
}

} // namespace

QString OcrBaseName(const QString& path)
{
    // A dot counts only after the last slash: "/fax.d/page.xdc" gives "/fax.d/page", while
    // "/fax.d/page" stays whole. With neither character both positions are -1 and the path comes
    // back as it is.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? path.left(dot) : path;
}

bool DeleteFileIfExists(const QString& base, const char* extension)
{
    const QString path = extension != nullptr ? base + QLatin1String(extension) : base;
    const QByteArray native = PathToNative(ResolveTargetPath(path));
    // lstat does not follow a symbolic link, so a link found at this path fails the regular-file
    // test and stays, as a directory does.
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // A read-only companion is the user's to keep.
    if ((status.st_mode & S_IWUSR) == 0)
        return false;
    return ::unlink(native.constData()) == 0;
}

bool COcrJob::Run::LoadRecognizedText(const QString& textName)
{
    if (!engine || state != OcrJobState::Done)
        return false;
    QString outputPath;
    if (!engine->GetOutputPath(outputPath))
        return false;
    if (!resultDoc)
        resultDoc = std::make_unique<COcrResultDoc>();
    // The document has to read the output before KeepResult moves the file away. The file is kept
    // even if loading failed.
    const bool loaded = resultDoc->Load(outputPath, textName);
    if (keepResult)
        KeepResult(outputPath);
    const QString base = OcrBaseName(outputPath);
    (void)DeleteFileIfExists(base, ".tmp");
    (void)DeleteFileIfExists(base, ".xdc");
    return loaded;
}

void COcrJob::Run::KeepResult(const QString& outputPath) const
{
    // The result goes beside the fax, over a result kept before; a failure leaves it where it was, unreported.
    (void)MoveFileReplace(outputPath, keepResultName);
}

void COcrJob::Run::DeleteTempFiles() const
{
    // Without a result name there is no base, and the extensions alone would name files that are
    // not this job's.
    if (resultName.isEmpty())
        return;
    const QString base = OcrBaseName(resultName);
    for (const char* extension : ResultCompanions)
        (void)DeleteFileIfExists(base, extension);
}

// The base comes from the engine, so this must run before the engine is reset; afterwards it would
// delete nothing.
void COcrJob::Run::DeleteEngineTempFiles() const
{
    QString outputPath;
    if (!engine || !engine->GetOutputPath(outputPath))
        return;
    const QString base = OcrBaseName(outputPath);
    for (const char* extension : EngineCompanions)
        (void)DeleteFileIfExists(base, extension);
}

// Hands the text file out once: Delivered replaces Done, so a second call fails, as do copying and
// saving, until something sets Done again.
bool COcrJob::GetResultTextFile(QString& path)
{
    Run& run = *m_run;
    if (run.state != OcrJobState::Done)
        return false;
    if (run.outputKind == OCR_OUTPUT_RESULT) {
        if (run.resultName.isEmpty())
            return false;
        path = run.resultName;
    } else if (!run.engine || !run.engine->GetOutputPath(path)) {
        return false;
    }
    run.state = OcrJobState::Delivered;
    return true;
}

int COcrJob::GetTextFormat() const
{
    return m_run->textFormat;
}

QString COcrJob::GetResultName() const
{
    return m_run->resultName;
}

bool COcrJob::CopyToClipboard(int formatCode)
{
    Run& run = *m_run;
    QString outputPath;
    if (run.state != OcrJobState::Done || !run.engine || !run.engine->GetOutputPath(outputPath))
        return false;
    // The converter writes the text over its own input.
    if (!run.engine->ConvertOcrText(outputPath, formatCode))
        return false;
    const std::optional<Bytes> bytes = ReadWholeFile(outputPath);
    if (!bytes)
        return false;

    bool copied = false;
    // The clipboard belongs to QGuiApplication; under a plain QCoreApplication the cast gives null
    // and the text is not copied.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        auto data = std::make_unique<QMimeData>();
        if (IsClipboardRichText(formatCode))
            data->setData(QStringLiteral("text/rtf"), QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                                                 static_cast<qsizetype>(bytes->size())));
        else
            data->setText(DecodeConverted(*bytes, formatCode));
        // The clipboard takes ownership of the data, hence the release.
        QGuiApplication::clipboard()->setMimeData(data.release());
        copied = true;
    }
    // One result a run: the engine's files go whether or not the clipboard took the text.
    run.DeleteEngineTempFiles();
    run.engine.reset();
    return copied;
}

bool COcrJob::SaveToFile(const QString& path, int formatCode)
{
    Run& run = *m_run;
    if (run.state != OcrJobState::Done || !run.engine)
        return false;
    // The engine and its files go even when the conversion fails, so a failed save cannot be
    // repeated on this run.
    const bool saved = run.engine->ConvertOcrText(path, formatCode);
    run.DeleteEngineTempFiles();
    run.engine.reset();
    return saved;
}

bool COcrJob::LoadResultFile(const QString& path, bool parse)
{
    Run& run = *m_run;
    // A page in the engine's wait would overwrite what is taken over here when it returns.
    if (path.isEmpty() || run.recognizing)
        return false;
    // Unparsed, the path itself becomes the text file. Parsed, the text file is named after it:
    // "/in/fax.xdc" gives "/in/fax.@tx".
    if (!parse) {
        run.resultName = path;
    } else {
        if (run.resultDoc)
            run.resultDoc->Reset();
        else
            run.resultDoc = std::make_unique<COcrResultDoc>();
        const QString base = OcrBaseName(path);
        const QString textName = base + QStringLiteral(".@tx");
        const bool loaded = run.resultDoc->Load(path, textName);
        (void)DeleteFileIfExists(base, ".tmp");
        // A failed load leaves the result name, output kind and state as they were, but the
        // document has already been reset.
        if (!loaded)
            return false;
        run.resultName = textName;
    }
    run.outputKind = OCR_OUTPUT_RESULT;
    run.state = OcrJobState::Done;
    return true;
}

bool COcrJob::LoadResultFiles(const QString& name, const QString& resultPath, bool richTextTest, bool parse)
{
    Run& run = *m_run;
    if ((parse && resultPath.isEmpty()) || run.recognizing)
        return false;
    // The stored text file is what the text view shows, unless the text is taken from the result file.
    QString resultName = name;
    if (parse) {
        if (run.resultDoc)
            run.resultDoc->Reset();
        else
            run.resultDoc = std::make_unique<COcrResultDoc>();
        // The text file is named after the stored name, not after the result file that is parsed.
        const QString base = OcrBaseName(name);
        const QString textName = base + QStringLiteral(".@tx");
        const bool loaded = run.resultDoc->Load(resultPath, textName);
        (void)DeleteFileIfExists(base, ".tmp");
        // In this mode the document is wanted but not its text file, so that file is deleted and
        // the stored name stays the result.
        if (richTextTest)
            (void)DeleteFileIfExists(textName, nullptr);
        else
            resultName = textName;
        if (!loaded)
            return false;
    }
    if (richTextTest) {
        // With "page.rtf" the format becomes 2; a name with another ending leaves the format as it
        // was.
        const qsizetype dot = resultName.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && resultName.mid(dot + 1) == QLatin1String("rtf"))
            run.textFormat = 2;
    } else {
        run.textFormat = 1;
    }
    run.resultName = resultName;
    run.outputKind = OCR_OUTPUT_RESULT;
    run.state = OcrJobState::Done;
    return true;
}

int COcrJob::GetLineCount() const
{
    return m_run->resultDoc ? m_run->resultDoc->GetLineCount() : 0;
}

int COcrJob::GetLinePage(int line) const
{
    // Line numbers come from the document, so without one there is no page to name, and -1 cannot
    // be mistaken for page 0.
    return m_run->resultDoc ? m_run->resultDoc->GetLinePage(line) : -1;
}

CRect COcrJob::GetPageRect(int page) const
{
    return m_run->resultDoc ? m_run->resultDoc->GetPageRect(page) : CRect{};
}

CPoint COcrJob::GetLinePoint(int line, int column) const
{
    return m_run->resultDoc ? m_run->resultDoc->LineColumnToPoint(line, column) : CPoint{};
}

bool COcrJob::FindTextAt(int page, int x, int y, int& line, int& column) const
{
    line = 0;
    column = 0;
    if (!m_run->resultDoc)
        return false;
    // The document writes through std::int32_t pointers, so the values pass through locals of that
    // type before they reach the caller's int references.
    std::int32_t foundLine = 0;
    std::int32_t foundColumn = 0;
    const bool found = m_run->resultDoc->FindTextAt(page, x, y, &foundLine, &foundColumn);
    line = foundLine;
    column = foundColumn;
    return found;
}

int COcrJob::GetResultWidth() const
{
    return m_run->resultDoc ? m_run->resultDoc->GetMaxLineWidth() : 0;
}

} // namespace kvx
