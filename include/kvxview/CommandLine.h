/* Reading the command line that started the host. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** The codes of the switches. What they mean is up to the host. */
enum KvxSwitch {
    KVX_SWITCH_NONE = 0, /* also /v */
    KVX_SWITCH_PT = 1,
    KVX_SWITCH_P = 2,
    KVX_SWITCH_O = 3,
    KVX_SWITCH_C = 4,
    KVX_SWITCH_1 = 5,
    KVX_SWITCH_2 = 6,
    KVX_SWITCH_7 = 7,
    KVX_SWITCH_8 = 8,
    KVX_SWITCH_9 = 9,
    KVX_SWITCH_X = 10,
    KVX_SWITCH_UNKNOWN = 255
};

/** Reads one optional switch, led by '/' or '-', and then either file names or '@' and the name of a file that lists
 *  them. Names with blanks go in double quotes, and so does a first name that begins with '/'.
 *  TRUE when `*list` holds a new file-set list, which the caller frees with FSHandleDelete. When no name can be
 *  read, as from a list file that is missing, `*list` is 0; with a null argument or an unknown switch it is untouched.
 */
KVX_API BOOL ProcessCommandLine(const char* text, int* switchCode, HGLOBAL* list);

KVX_END_C
