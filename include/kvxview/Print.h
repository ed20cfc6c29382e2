/* Printing for a host: record lists, print headers, and the print services that print lists of items without a
 * window of the viewer. */
#pragma once

#include <kvxview/Templates.h>
#include <kvxview/Types.h>

KVX_BEGIN_C

/* Record lists.
 *
 * A record list is one block of global memory (see GlobalMemory.h) of numbered records, each of two 16-bit values, A
 * and B, and a text. The block holds 'T', a tab, the total size and the record count; then for each record A, B, the
 * length of its text and the text without a terminating zero. Numbers are 16 bits, little-endian, with no padding. A
 * list holds at most 65,535 bytes. Texts are bytes as the host gives them: item paths are the file system's own
 * bytes, header texts Windows-1252.
 *
 * A file-set list (FileSet.h) begins with the same bytes but its items carry one value fewer: the two kinds of list
 * are not interchangeable.
 *
 * These functions keep no state of their own, and may be called from any thread; a list that a print job owns is not
 * the host's to touch. */

/** A new list of one record, which the caller frees with PEHandle_Delete unless it hands the list to a print job.
 *  The values keep their low 16 bits; a null text is an empty one. 0 when the list would pass 65,535 bytes or there
 *  is no memory. */
KVX_API HGLOBAL PEHandle_New(DWORD valueA, const char* text, DWORD valueB);

/** Appends a record; the handle stays the same. FALSE, with the list unchanged byte for byte, when the block is no
 *  sound list, when the list would pass 65,535 bytes, or when the block cannot grow (a block that the host holds
 *  locked cannot). */
KVX_API BOOL PEHandle_Add(HGLOBAL list, DWORD valueA, const char* text, DWORD valueB);

/** Frees the list. FALSE when the handle names no block, as 0 does. */
KVX_API BOOL PEHandle_Delete(HGLOBAL list);

/** The number of records that the list says it has; 0 when the handle names no block. */
KVX_API WORD PEHandle_GetCount(HGLOBAL list);

/** Copies out record `n`, counted from 0: its values into `*valueA` and `*valueB`, its text with a terminating zero
 *  into `text`, which must hold the text's length + 1 bytes. FALSE, writing nothing, when the list has no such record,
 *  when it or a record before it reaches past the block or the size that the list gives, or for a null pointer. */
KVX_API BOOL PEHandle_Get(HGLOBAL list, WORD n, WORD* valueA, WORD* valueB, char* text);

/* Print headers.
 *
 * A print header gives the header band of a print job its font, its title and, for each header group, its texts.
 * Its layout is fixed: 346 bytes, packed, numbers little-endian. Texts are Windows-1252 with a terminating zero. */

#define KVX_PRINT_HEADER_FACE_SIZE 80
#define KVX_PRINT_HEADER_TITLE_SIZE 256

typedef struct __attribute__((packed)) PrintHeader {
    /** The face of the header's fonts: at most 79 bytes. */
    char szFaceName[KVX_PRINT_HEADER_FACE_SIZE];
    /** The point size of the header's fonts; 0 or less keeps the face and size of the job. */
    int16_t nPointSize;
    /** The title line of the header band: at most 255 bytes; empty keeps the title of the job. */
    char szTitle[KVX_PRINT_HEADER_TITLE_SIZE];
    /** How many header records have been added. */
    uint32_t nRecords;
    /** A record list of the header texts, one record per header group, in the order of the groups; 0 while there is
     *  none. Value A of a record is the host's identifier, which the module keeps and never reads; value B holds the
     *  band's columns in its low byte and its rows in its high byte; the text holds the band's items, one a line,
     *  labels and values in turn. */
    HGLOBAL hRecords;
} PrintHeader;

#ifdef __cplusplus
static_assert(sizeof(PrintHeader) == 346, "a print header is 346 bytes, packed");
#else
_Static_assert(sizeof(PrintHeader) == 346, "a print header is 346 bytes, packed");
#endif

/** A new header in "MS Sans Serif" of 8 points, with no title and no records; null when there is no memory. The
 *  caller frees it with PrintHeader_Delete unless it hands it to a print job. */
KVX_API PrintHeader* PrintHeader_New(void);

/** Takes the face, cut to 79 bytes, and the point size. FALSE only for a null header; a null face keeps the old one. */
KVX_API BOOL PrintHeader_SetFont(PrintHeader* header, const char* faceName, int16_t pointSize);

/** Adds the header record of the next group, its band `columns` wide and `rows` high, when `text` is given, and takes
 *  `title`, cut to 255 bytes, when that is given. TRUE when everything given was taken. FALSE when both are null, for
 *  a null header, and when the text could not be stored (the record list would pass 65,535 bytes, or is no sound
 *  list): the header then has no record for this group, though a given title is still taken. */
KVX_API BOOL PrintHeader_SetItem(PrintHeader* header, DWORD identifier, BYTE columns, BYTE rows, const char* text,
                                 const char* title);

/** Frees the header with its record list; null does nothing. */
KVX_API void PrintHeader_Delete(PrintHeader* header);

/* Print services.
 *
 * They are for the user-interface thread. A job prints a record list of items: value A of an item is its header
 * group, the number of the print header's record whose texts head its pages (0xFFFF: none); value B its type (2 a
 * document that is converted into pages, 15 a companion text for the next document of type 2, 5 a cover item; any
 * other: the file prints as its own kind); its text is the path (of at most 259 bytes) or the companion text, in the
 * file system's own bytes.
 *
 * A job tells `notify` how it goes by kvx::HostMessage::PrintNotify (HostMessages.h), always posted: PagePrinted with
 * the page's number within the job for each page, then Done or Failed. Once one of those two has come, the host calls
 * KVXVIEW_PrintFaxEventDone (or one of its twins), which ends the job and starts the next one in the queue; until
 * then the jobs behind it wait. A threaded job prints on a worker of its own; an inline one prints inside the call
 * that starts it, with the printing dialog shown and `notify` disabled, and since the printing dialog processes
 * events, its messages may arrive before that call returns. */

/** Opens `path` (a path, or the bytes of a file-set list) in `docTemplate` as opening a file there does, and when that
 *  gave the document asked for, sends its viewer frame the Print command: the printing is then the viewer's own. TRUE
 *  when the command was sent; FALSE when the open was refused or cancelled, when the frame is no viewer's, and for a
 *  null template or path. The caller keeps `path`. */
KVX_API BOOL KVXVIEW_PrintFaxCommand(KvxDocTemplate* docTemplate, const char* path);

/** Chooses the printer and the orientation for the host's jobs, until the queue next runs empty; then a job prints on
 *  the default printer again. `device` names the printer; `driver` and `port` are kept with it. A null name keeps the
 *  one chosen before. FALSE when the print machinery cannot be made. */
KVX_API BOOL KVXVIEW_SetPrinter(const char* device, const char* driver, const char* port, BOOL portrait);

/** Queues a job that prints the record list `items` under `header` (or none), `columns` × `rows` pages to a sheet,
 *  with `footer` (or, when null, the footer of the job before it in the batch; "@P" gives the sheet's number) at the
 *  foot of every sheet, and tells `notify` how it goes. `inlineJob` nonzero prints inside this call with the printing
 *  dialog; zero prints on a worker without a dialog. `pageCount` is how many pages the host expects; it does not
 *  limit what prints.
 *  The list and the header are the module's from this call on, even when it fails: the host neither changes nor
 *  frees them. The footer is copied; the caller keeps it.
 *  TRUE when the job was queued behind a running one, or when it started (an inline job has then printed); FALSE when
 *  it could not start, and is dropped. */
KVX_API BOOL KVXVIEW_PrintFaxExt(HGLOBAL items, DWORD pageCount, BOOL inlineJob, int columns, int rows,
                                 PrintHeader* header, const char* footer, HWND notify);

/** KVXVIEW_PrintFaxExt with one page to a sheet. */
KVX_API BOOL KVXVIEW_PrintFaxEvent(HGLOBAL items, DWORD pageCount, BOOL inlineJob, PrintHeader* header,
                                   const char* footer, HWND notify);

/** Ends the current job and starts the next one in the queue, if any; when none is left, the printer chosen with
 *  KVXVIEW_SetPrinter is forgotten. A job that still prints is stopped first, and its messages end there: the call
 *  returns once its worker has ended, or, for an inline job, takes effect when that job's run has returned. */
KVX_API void KVXVIEW_PrintFaxEventDone(void);

/** The same as KVXVIEW_PrintFaxEventDone. */
KVX_API void KVXVIEW_PrintFaxExtDone(void);

/** The same as KVXVIEW_PrintFaxEventDone. */
KVX_API void KVXVIEW_ResetPrint(void);

KVX_END_C
