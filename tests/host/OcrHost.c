/* A host written in C, with no display and no application object, that has fax pages recognised into a file through
 * the shared library.
 *
 *     OcrHost [--folder DIR] [--format CODE] [--progress] FILE...
 *
 * The files go into one request, record by record; the host prints TRUE or FALSE, the answer of the request. With no
 * display there is no progress to show, and --progress changes nothing. */

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    const char* folder = NULL;
    WORD format = 103;
    HGLOBAL records = 0;
    BOOL progress = FALSE;
    BOOL recognised;
    int i;

    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--folder") == 0 && i + 1 < argc) {
            folder = argv[++i];
        } else if (strcmp(argv[i], "--format") == 0 && i + 1 < argc) {
            format = (WORD)atoi(argv[++i]);
        } else if (strcmp(argv[i], "--progress") == 0) {
            progress = TRUE;
        } else if (!records) {
            records = PEHandle_New(0, argv[i], 14);
        } else if (!PEHandle_Add(records, 0, argv[i], 14)) {
            fprintf(stderr, "PEHandle_Add failed\n");
            return 1;
        }
    }
    if (!records) {
        fprintf(stderr, "usage: OcrHost [--folder DIR] [--format CODE] [--progress] FILE...\n");
        return 1;
    }
    recognised = KVXVIEW_OcrFaxEvent(records, folder, format, NULL, progress, FALSE);
    printf("%s\n", recognised ? "TRUE" : "FALSE");
    PEHandle_Delete(records);
    return 0;
}
