/* A host written in C, with no display and no application object, builds a file-set list through the shared library. */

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
    return 0;
}
