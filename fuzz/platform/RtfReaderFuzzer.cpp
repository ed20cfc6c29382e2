#include "platform/richtext/Rtf.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>

// Whatever bytes are read as rich text, the reading ends, and what it made is written and read again as the same
// text in the same paragraphs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);

    QTextDocument first;
    QTextCursor at(&first);
    InsertRtf(at, ByteSpan(data, size));

    QTextDocument second;
    QTextCursor again(&second);
    InsertRtf(again, AsBytes(WriteRtf(first)));
    if (second.toPlainText() != first.toPlainText() || second.blockCount() != first.blockCount())
        std::abort();
    return 0;
}
