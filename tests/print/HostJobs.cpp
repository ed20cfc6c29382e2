/*
 * Builds the global record lists and print headers that tests pass to the exported print calls,
 * and shuts host printing down after a test. The builders check with EXPECT, so after a failed
 * step they go on and return what they have.
 */
#include "tests/print/HostJobs.h"

#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"
#include "print/host/HostPrintQueue.h"

#include <gtest/gtest.h>

namespace kvx::test {

HGLOBAL MakeItems(const std::vector<HostItem>& items)
{
    HGLOBAL list = 0;
    for (const HostItem& item : items) {
        const QByteArray path = PathToNative(item.path);
        const auto group = static_cast<DWORD>(item.group);
        const auto type = static_cast<DWORD>(item.type);
        // The handle 0 marks the first item, whose record creates the list; later items are added
        // to it.
        if (!list)
            list = PEHandle_New(group, path.constData(), type);
        else
            EXPECT_TRUE(PEHandle_Add(list, group, path.constData(), type));
        EXPECT_NE(list, 0U);
    }
    return list;
}

PrintHeader* MakeHeader(const std::vector<HostHeaderRecord>& records)
{
    PrintHeader* header = PrintHeader_New();
    EXPECT_NE(header, nullptr);
    EXPECT_TRUE(PrintHeader_SetFont(header, "Liberation Sans", 12));
    DWORD identifier = 100;
    for (const HostHeaderRecord& record : records) {
        // Keeps the converted bytes alive until the call that reads their pointer has returned.
        const QByteArray text = AsChars(ToWindows1252(record.text)).toByteArray();
        EXPECT_TRUE(PrintHeader_SetItem(header, identifier++, static_cast<BYTE>(record.columns),
                                        static_cast<BYTE>(record.rows), text.constData(), nullptr));
    }
    return header;
}

void HostJobTest::TearDown()
{
    // A test that failed half way leaves its job behind.
    ShutDownHostPrinting();
    FaxQueueTest::TearDown();
}

} // namespace kvx::test
