/* Icons, descriptions and other facts about fax files and cover pages, for a host that lists them.
 *
 * Each function opens and closes its file. A null path, and a file that is missing, unreadable or of another kind,
 * give 0, or the placeholder where one is drawn; so does a null buffer to fill. Descriptions are Windows-1252 text, in
 * buffers of the caller's. Only the four functions that draw need a display.
 */
#pragma once

#include <kvxview/Types.h>

/** The sizes of the buffers for descriptions, with the terminating zero. A longer description is cut when it is set. */
#define KVX_FAX_DESCRIPTION_SIZE 80
#define KVX_COVER_DESCRIPTION_SIZE 60

KVX_BEGIN_C

/* Fax files. Where a page is meant, it is the first. */

/** Whether the file starts with a native page header. A file of the older form does not. */
KVX_API BOOL IsValidFXFile(const char* path);

/** Whether the page is in Group 4 coding. */
KVX_API BOOL isg4compressed(const char* path);

/** Counts the lines in the page's coded data; those of standard resolution count once. On failure the count is 0. */
KVX_API BOOL JNVGetFaxLineCount(const char* path, int* lineCount);

/** `description` has room for KVX_FAX_DESCRIPTION_SIZE bytes. A null description to set is an empty one. */
KVX_API BOOL get_file_description(const char* path, char* description);
KVX_API BOOL set_file_description(const char* path, const char* description);

/** Gives the page an icon if it has none. Always returns 1: get_file_icon_size() tells whether it has one now. */
KVX_API BOOL make_file_icon(const char* path);

/** The icon's width in pixels in the low 16 bits and its height in the high ones, or 0 when there is no icon.
 * The border adds a pixel on each side. */
KVX_API DWORD get_file_icon_size(const char* path, BOOL withBorder);

/* Cover pages */

/** `description` has room for KVX_COVER_DESCRIPTION_SIZE bytes. A null description to set is an empty one. */
KVX_API BOOL GetCoverDescription(const char* path, char* description);
KVX_API BOOL SetCVPDescription(const char* path, const char* description);

/** The description, the host's own attribute byte, and whether the cover has fields to fill in. Any may be null. */
KVX_API BOOL GetCoverAttribs(const char* path, char* description, int* attributeByte, int* hasFillFields);

/** The host's own status word for embedded objects. */
KVX_API BOOL GetCVPOleStatus(const char* path, int* status);

/** As get_file_icon_size(). */
KVX_API DWORD get_cover_icon_size(const char* path, BOOL withBorder);

/* Drawing
 *
 * Call these from the widget's paintEvent(), with no painter of your own active on it; at any other time, and for a
 * null window, they only return the height. The icon is centred at the top of the rectangle, which is in the widget's
 * coordinates. In place of an icon that cannot be had, or is not to be shown, a placeholder 136 pixels high is drawn.
 */

/** Returns the icon's full height. A page without an icon gets one, which is kept in the file. */
KVX_API int DisplayFileIcon(HWND window, const char* path, int left, int top, int right, int bottom,
                            BOOL showThumbnail);
/** The same, with the flag in another place. */
KVX_API int display_file_icon(HWND window, const char* path, BOOL showThumbnail, int left, int top, int right,
                              int bottom);

/** Returns the height drawn. For a cover without an icon nothing is drawn, and the result is 136. */
KVX_API int DisplayCoverIcon(HWND window, const char* path, int left, int top, int right, int bottom,
                             BOOL showThumbnail);
/** The same, always showing the thumbnail. */
KVX_API int display_cover_icon(HWND window, const char* path, int left, int top, int right, int bottom);

KVX_END_C
