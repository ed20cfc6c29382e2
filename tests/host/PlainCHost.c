/* A host written in C, with no display and no application object, builds a file-set list, a record list and a print
 * header through the shared library, and is refused the embedded viewer, whose windows need the application. */

#include <kvxview/CommandLine.h>
#include <kvxview/EmbeddedViewer.h>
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

/* Without an application there is no viewer, in either mode, and a null one is ignored. */
static BOOL IsRefusedTheViewer(void)
{
    KvxViewFxs* const cover = CViewFxs_Create(0, 0, TRUE);
    KvxViewFxs* const fax = CViewFxs_Create(0, 0, FALSE);
    const BOOL refused = !cover && !fax;

    CViewFxs_Destroy(cover);
    CViewFxs_Destroy(fax);
    CViewFxs_Destroy(NULL);
    CViewFxs_SetCurrentDisplayResolution(NULL, KVX_ZOOM_WHOLE_PAGE, FALSE);
    CViewFxs_InvertDisplay(NULL);
    return refused && CViewFxs_GetCurrentPage(NULL) == -1 && CViewFxs_GetInvertedStatus(NULL) == 0 &&
           CViewFxs_GetEnhancedStatus(NULL) == 0 && CViewFxs_ShowWindow(NULL, 0) && !CViewFxs_GetSafeHwnd(NULL);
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
    if (!IsRefusedTheViewer()) {
        fputs("CViewFxs_Create made a viewer with no application\n", stderr);
        return 1;
    }
    return 0;
}
