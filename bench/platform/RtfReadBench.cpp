#include "bench/Bench.h"
#include "platform/richtext/RtfEdit.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace kvx;

// About 2 MB of rich text as a writer of letters makes it: paragraphs of runs in two faces and sizes, bold and
// italic words, a colour, accented letters as \'hh and a Unicode character now and then.
QByteArray LetterRtf(QString& plain)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}"
                     "{\\f1\\froman Liberation Serif;}}{\\colortbl;\\red200\\green0\\blue0;}\r\n";
    int paragraph = 0;
    while (rtf.size() < 2 * 1024 * 1024) {
        rtf += "\\pard\\ql\\li" + QByteArray::number(paragraph % 3 * 360) + " {\\f0\\fs20 Dear customer number " +
               QByteArray::number(paragraph) +
               ", the }{\\f0\\fs20\\b invoice}{\\f0\\fs20  of }{\\f1\\fs28\\i caf\\'e9 "
               "orders}{\\f0\\fs20  is due; the }{\\f0\\fs20\\cf1 total}{\\f0\\fs20  is 20 \\'80 or \\u937? "
               "units.}\\par\r\n";
        plain += QStringLiteral(
                     "Dear customer number %1, the invoice of café orders is due; the total is 20 € or Ω units.\n")
                     .arg(paragraph);
        ++paragraph;
    }
    rtf += "}";
    return rtf;
}

} // namespace

KVX_BENCHMARK(RtfRead)
{
    QString plain;
    const QByteArray rtf = LetterRtf(plain);
    const QTemporaryDir folder;
    const QString path = folder.filePath("letters.rtf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return;
    file.close();

    CRtfEdit edit;
    edit.resize(800, 600);
    const auto read = [&] { (void)edit.LoadFile(path, StreamFormat::Rtf); };
    const auto setPlain = [&] { edit.SetText(plain); };
    bench::Report("reading 2 MB of rich text / setting its plain text", bench::TimeRatio(read, setPlain),
                  bench::AtMost(5));
}
