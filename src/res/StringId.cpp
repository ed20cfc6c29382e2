/*
 * Fills a text in one pass from left to right: a placeholder that has an argument adds the plain
 * stretch before it and then the written argument, and the remainder follows at the end. Only the
 * source text is scanned, so a percent sign inside an argument is not taken for a placeholder.
 */
#include "res/StringId.h"

#include <QRegularExpression>

namespace kvx {
namespace {

/// The argument's own type decides how it is written, so a text and its caller can never disagree fatally.
QString Written(const TextArgument& argument, const QString& width, const QString& precision)
{
    // The value 5 comes out as 05 under %02d, and as a space and 5 under %2d.
    const QChar fill = width.startsWith(u'0') ? u'0' : u' ';
    if (const auto* whole = std::get_if<long long>(&argument))
        return QStringLiteral("%1").arg(*whole, width.toInt(), 10, fill);
    if (const auto* real = std::get_if<double>(&argument))
        return QStringLiteral("%1").arg(*real, width.toInt(), 'f', precision.isEmpty() ? -1 : precision.toInt(), fill);
    // The width pads on the left with spaces and does not cut a longer text; a precision has no
    // effect here.
    return std::get<QString>(argument).rightJustified(width.toInt());
}

} // namespace

QString FormatText(const QString& text, std::initializer_list<TextArgument> arguments)
{
    static const QRegularExpression placeholder(
        QStringLiteral(R"(%(?:(?<width>\d*)(?:\.(?<precision>\d+))?l?[sduf]|(?<position>[1-9])))"));

    QString result;
    qsizetype copied = 0;
    std::size_t next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const std::size_t position = match.captured(u"position").toUInt();
        // A missing position reads as 0 and takes the next argument in order. A position does not
        // advance that count, so "%2 %s" with a and b gives "b a".
        const std::size_t index = position > 0 ? position - 1 : next++;
        // Since copied is not moved, the unfilled placeholder goes out unchanged with the next
        // plain stretch.
        if (index >= arguments.size())
            continue;
        result += text.mid(copied, match.capturedStart() - copied);
        result += Written(arguments.begin()[index], match.captured(u"width"), match.captured(u"precision"));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace kvx
