/* Recognition for a host: fax pages read as text without the viewer, into a file or into the viewer's text view, and
 * the Recognize Setup dialog. */
#pragma once

#include <kvxview/Templates.h>
#include <kvxview/Types.h>

KVX_BEGIN_C

/* The answers of KVXVIEW_OcrSetupDlg. */
#define KVX_IDOK 1
#define KVX_IDCANCEL 2

/** Opens `path` (a path, or the bytes of a file-set list) in `docTemplate` as opening a file there does, and when that
 *  gave the document asked for, gives its frame the Recognize command. 1 when the frame took the command; 0 when the
 *  open was refused or cancelled, when the frame does not recognise, and for a null template or path. The caller
 *  keeps `path`. */
KVX_API int KVXVIEW_OcrFaxCommand(KvxDocTemplate* docTemplate, const char* path);

/** Recognises every page of the fax page files of the record list `records` (Print.h: the text of a record is the
 *  path, of at most 259 bytes; value B its item type) and saves the text, or shows it in the viewer.
 *
 *  The output base is record 0's path less its extension, in `folder` when that is given and not empty, with its last
 *  character made "0": /fax/FX000123.FXS gives /fax/FX000120. Without `view`, the text goes to the base with the
 *  extension of `format`, one of the output formats; a code below 101, or one without an extension, gives ASCII text
 *  in ".txt". Format 0 keeps the engine's result as the base with ".ocr" and converts nothing.
 *
 *  With `view`, the fax opens in the viewer with the text beside it; a result stored before at the base (".ocr",
 *  ".txt" or ".rtf") is shown instead of recognising again.
 *
 *  `owner` (or null) owns the progress dialog, shown with `showProgress`, and hears of the engine's work through
 *  kvx::HostMessage events. Without `view` and `showProgress` no QApplication is needed, and messages for the user go
 *  to standard error. TRUE when every page was recognised and the text saved or shown; FALSE for an empty list, a
 *  base that cannot be made, a page that failed, a cancel, a failed save, and while another recognition runs. The
 *  list stays the host's. */
KVX_API BOOL KVXVIEW_OcrFaxEvent(HGLOBAL records, const char* folder, WORD format, HWND owner, BOOL showProgress,
                                 BOOL view);

/** Runs Recognize Setup with `*saveChoice` (0 the receive log, 1 a file), `*formatCode` and the folder in `folder`,
 *  a buffer of KVX_MAX_PATH bytes. On KVX_IDOK the three are written back; the save choice keeps 16 bits. A folder
 *  chosen that the buffer cannot hold writes nothing and gives KVX_IDCANCEL, as do a null pointer and the lack of a
 *  QApplication. `ignored` is not read. */
KVX_API int KVXVIEW_OcrSetupDlg(DWORD ignored, WORD* saveChoice, WORD* formatCode, char* folder);

/** Does nothing: a recognition is complete when KVXVIEW_OcrFaxEvent returns. */
KVX_API void KVXVIEW_OcrFaxEventDone(void);

/* Entries that older hosts may still look up. They do nothing, and return 0; the first three say so in a message
 * box. */
KVX_API int KVXVIEW_GetOcrFormatCount(void);
KVX_API int KVXVIEW_GetOcrFormat(DWORD a, DWORD b, DWORD c);
KVX_API int ocreditfax(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f, DWORD g);
KVX_API int ocrfax(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f, DWORD g);
KVX_API int printfax(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f, DWORD g);
KVX_API int printfaxext(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f, DWORD g);
KVX_API int setprinter(DWORD a, DWORD b);

KVX_END_C
