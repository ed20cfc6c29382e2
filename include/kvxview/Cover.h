/* The host's cover services: counting and describing a cover's fill-in fields, filling them in with or without a
 * window, and turning a filled cover into a one-page fax file.
 *
 * A filled cover is kept in a cover fill data file, which docs/COVER-DATA.md describes: the cover's path and the text
 * of each fill-in field. Texts may hold field tokens, an "@" and one character other than "@", which a token table
 * gives values for; "@@" stands for one "@". A host gives values as plain text: they reach the fax as they are. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/* A font as the host's font dialogs take it: 60 bytes, little-endian, with no padding. */
#define KVX_FACE_SIZE 32
typedef struct KvxLogFont {
    /* Negative: the character height in pixels at the cover's 196 lines per inch. */
    LONG height;
    LONG width;
    LONG escapement;
    LONG orientation;
    /* 700 for bold, 400 otherwise. */
    LONG weight;
    BYTE italic;
    BYTE underline;
    BYTE strikeOut;
    BYTE charSet;
    BYTE outPrecision;
    BYTE clipPrecision;
    BYTE quality;
    BYTE pitchAndFamily;
    /* Zero-terminated; a longer face is cut to 31 characters. */
    char faceName[KVX_FACE_SIZE];
} KvxLogFont;

/* One entry of a token table: 121 bytes. A table is an array of them ended by an entry whose name is empty. The name
 * is the token itself, such as "@R", compared without regard to case; the first entry of a name gives its value. Each
 * text ends at its first zero or at its field's end, and is Windows-1252. */
#define KVX_TOKEN_NAME_SIZE 40
#define KVX_TOKEN_VALUE_SIZE 80
typedef struct KvxTokenEntry {
    /* Not used by the module. */
    BYTE flag;
    char name[KVX_TOKEN_NAME_SIZE];
    char value[KVX_TOKEN_VALUE_SIZE];
} KvxTokenEntry;

#ifdef __cplusplus
static_assert(sizeof(KvxLogFont) == 60, "a host's font record has 60 bytes");
static_assert(sizeof(KvxTokenEntry) == 121, "a token table's entries have 121 bytes");
#else
_Static_assert(sizeof(KvxLogFont) == 60, "a host's font record has 60 bytes");
_Static_assert(sizeof(KvxTokenEntry) == 121, "a token table's entries have 121 bytes");
#endif

/* These three need no application object and no display. A cover whose header is not a cover's (see
 * docs/COVER-DATA.md) counts as one that cannot be read. */

/** The number of fill-in fields of the cover, those inside groups included; 0 when it cannot be read. */
KVX_API int FillFieldsInCover(const char* coverPath);

/** Describes the cover's first field, the one with the lowest field number below 255 outside groups: its size as
 *  (0, 0, width, height) in page pixels, its font, and, when `text` is not null and the field has text, that text
 *  with a terminating zero. `text` must hold the whole text. FALSE, with nothing written, when the cover cannot be
 *  read or has no first field. */
KVX_API BOOL GetFirstFillableFieldAttribs(const char* coverPath, KvxRect* rect, KvxLogFont* font, char* text);

/** Fills the cover in with no window and writes the data file `outputDataPath`. The fields take the texts of the data
 *  file `inputDataPath` (which may be empty, not null), then `firstFieldText` goes to the first field when it is not
 *  null; `table`, which may be null, gives the tokens' values. `*hasFieldTokens` is TRUE when the cover's own texts
 *  held tokens before the table filled them, or when the filled texts still hold tokens. A cover that cannot be
 *  read, or has no fields, gives a data file that names the cover alone. A file that cannot be written, or that is
 *  the cover itself, which is kept, is reported to the user. Always 0. */
KVX_API int CoverFillInvisible(const char* coverPath, const char* inputDataPath, const char* outputDataPath,
                               BOOL* hasFieldTokens, const KvxTokenEntry* table, const char* firstFieldText);

/** Lets the user fill the cover in, in a window of the module over `owner`, which stays disabled meanwhile, and
 *  writes `outputDataPath` when the user sends. A null or empty `coverPath` gives the quick cover, one field whose text
 *  goes back to the host through `hostText` rather than to a file. `hostText`, when not null, points to the host's
 *  pointer to the locked bytes of a block of global memory: the first field starts with its text and, on sending, the
 *  block holds the first field's text and the pointer its locked bytes again. The other arguments are as for
 *  CoverFillInvisible. TRUE when the user sent; FALSE when the user cancelled, or, with no window shown, when the
 *  cover cannot be read or has no fields (the data file then names the cover alone). Needs the host's QApplication. */
KVX_API BOOL cover_fill(HWND owner, const char* coverPath, const char* inputDataPath, const char* outputDataPath,
                        BOOL* hasFieldTokens, const KvxTokenEntry* table, char** hostText);

/** Writes the cover that the data file `dataPath` fills in as a one-page fine fax file at `faxPath`, with the tokens'
 *  values from `table`, which may be null. No window is shown; `parent` and `unused` are not used. TRUE when the fax
 *  file was written whole; FALSE, with no new file and an old one as it was, when the data file or its cover cannot
 *  be read or the fax cannot be written. Needs the host's QGuiApplication for fonts: FALSE without one. */
KVX_API BOOL rasterize_cover(HWND parent, const char* dataPath, const char* faxPath, DWORD unused,
                             const KvxTokenEntry* table);

/* Starting and opening cover pages in the designer, which exists from InitJNView on. */

/** Lets the user choose a cover page file and opens it in the designer. FALSE when the user cancelled, and before
 *  InitJNView, when no dialog is shown. */
KVX_API BOOL DoOpenCVPFile(void);

/** Lets the user choose what a new cover page starts from, then asks in the cover wizard how it should look. A design
 *  of one's own then opens as a new, untitled cover in the designer, once there is one; the listed designs open nothing
 *  yet. FALSE when
 *  the user cancelled the list, else TRUE, whatever the wizard ended with. */
KVX_API BOOL DoNewCVPFile(void);

KVX_END_C
