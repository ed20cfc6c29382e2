/* A host written in C, with no display and no application object, builds a file-set list, a record list and a print
 * header through the shared library. */

#include <kvxview/CommandLine.h>
#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Print.h>
#include <kvxview/Settings.h>

#include <stdio.h>
#include <string.h>

static BOOL TakeExpectedList(HGLOBAL list)
{
    static const BYTE expected[] = {0x54, 0x09, 0x0B, 0x00, 0x01, 0x00, 0x0E, 0x00, 0x01, 0x00, 0x41};
    const BOOL same =
        KvxGlobalSize(list) == sizeof expected && memcmp(KvxGlobalLock(list), expected, sizeof expected) == 0;
    FSHandleDelete(list);
    return same;
}

static BOOL BuildsARecordListAndAHeader(void)
{
    static const BYTE expected[] = {0x54, 0x09, 0x0E, 0x00, 0x01, 0x00, 0x07, 0x00, 0x02, 0x03, 0x02, 0x00, 0x41, 0x42};
    PrintHeader* header = PrintHeader_New();
    BOOL same = FALSE;

    if (!header)
        return FALSE;
    if (PrintHeader_SetItem(header, 7, 2, 3, "AB", "Title") && header->nRecords == 1) {
        same = KvxGlobalSize(header->hRecords) == sizeof expected &&
               memcmp(KvxGlobalLock(header->hRecords), expected, sizeof expected) == 0;
        KvxGlobalUnlock(header->hRecords);
    }
    PrintHeader_Delete(header);
    return same;
}

int main(void)
{
    int code = KVX_SWITCH_NONE;
    HGLOBAL list = 0;

    if (!TakeExpectedList(FSHandleCreate("A", 14))) {
        fputs("FSHandleCreate made the wrong bytes\n", stderr);
        return 1;
    }
    if (!ProcessCommandLine("/p A", &code, &list) || code != KVX_SWITCH_P || !TakeExpectedList(list)) {
        fputs("ProcessCommandLine gave the wrong result\n", stderr);
        return 1;
    }
    if (!BuildsARecordListAndAHeader()) {
        fputs("PrintHeader_SetItem made the wrong record list\n", stderr);
        return 1;
    }
    return 0;
}
