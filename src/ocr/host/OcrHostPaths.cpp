#include "ocr/host/OcrHostPaths.h"

#include "ocr/settings/OcrFormats.h"
#include "platform/files/File.h"
#include "platform/files/Paths.h"

#include <array>

namespace kvx {
namespace {

/// The first bytes of a stored ".ocr" file that tell what it is.
constexpr std::size_t ResultSniffBytes = 128;

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

/// Where the name of the last folder or file starts.
qsizetype NameStart(const QString& path)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

/// The path without the extension of its last name, from that name's last "."; as it is when the name has none.
QString WithoutExtension(const QString& path)
{
    const qsizetype start = NameStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= start ? path.left(dot) : path;
}

QString Extension(StoredOcrKind kind)
{
    switch (kind) {
    case StoredOcrKind::Text:
        return QStringLiteral(".txt");
    case StoredOcrKind::RichText:
        return QStringLiteral(".rtf");
    case StoredOcrKind::Ocr:
        break;
    }
    return QStringLiteral(".ocr");
}

/// A result file of recognition begins, after any blank lines, with a tag, and names the document kind near the start.
bool IsRecognitionResult(const QString& path)
{
    CFile file;
    if (!file.Open(path))
        return false;
    std::array<std::uint8_t, ResultSniffBytes> bytes{};
    const QByteArrayView head = AsChars(std::span(bytes).first(file.Read(bytes)));
    qsizetype start = 0;
    while (start < head.size() && QByteArrayView(" \t\r\n").contains(head[start]))
        ++start;
    return start < head.size() && head[start] == '[' && head.indexOf("XDOC", start) >= 0;
}

} // namespace

std::optional<QString> OcrOutputBase(const QString& firstPath, const QString& folder)
{
    QString base = WithoutExtension(firstPath);
    if (!folder.isEmpty()) {
        const QString name = WithoutExtension(base.mid(NameStart(base)));
        base = folder;
        if (!IsSeparator(folder.back()))
            base += u'/';
        base += name;
    }
    if (base.size() == NameStart(base))
        return std::nullopt;
    base.back() = u'0';
    return base;
}

OcrOutputFile MakeOcrOutputFile(const QString& base, int formatCode, bool view)
{
    int format = formatCode;
    if (format < OcrDefaultFormatCode() || view)
        format = static_cast<int>(OcrFormat::AsciiStandard);
    QString extension = OcrFormatExtension(format);
    if (extension.isEmpty()) {
        extension = QStringLiteral("txt");
        format = static_cast<int>(OcrFormat::AsciiStandard);
    }
    return {ResolveTargetPath(base + u'.' + extension), format};
}

StoredOcrResult FindOcrResultFile(const QString& base, StoredOcrKind kind)
{
    const QString path = ResolvePath(base + Extension(kind));
    if (!FileExists(path))
        return StoredOcrResult::None;
    switch (kind) {
    case StoredOcrKind::Text:
        return StoredOcrResult::Text;
    case StoredOcrKind::RichText:
        return StoredOcrResult::RichText;
    case StoredOcrKind::Ocr:
        break;
    }
    return IsRecognitionResult(path) ? StoredOcrResult::ResultFile : StoredOcrResult::OtherFile;
}

QString StoredOcrPath(const QString& base, StoredOcrKind kind)
{
    return ResolvePath(base + Extension(kind));
}

} // namespace kvx
