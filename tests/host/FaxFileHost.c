/* A host written in C, with no display and no application object, converts and reads fax files through the shared
 * library. */

#include <kvxview/FaxCoding.h>
#include <kvxview/FaxHeader.h>
#include <kvxview/OlderFaxFile.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { LINES = 5, OLDER_HEADER_SIZE = 80, ROW_BYTES = 1728 / 8 };

/* An EOL and a white line of 1728 pixels, the first bit in the lowest. */
static const BYTE WHITE_LINE[] = {0x00, 0x28, 0x9B, 0x15};

static int Fail(const char* step)
{
    fprintf(stderr, "%s failed\n", step);
    return 1;
}

static BOOL WriteOlderFile(const char* path)
{
    BYTE header[OLDER_HEADER_SIZE] = "KELVOX fax";
    FILE* file = fopen(path, "wb");
    BOOL written = file != NULL && fwrite(header, sizeof header, 1, file) == 1;
    for (int line = 0; written && line < LINES; ++line)
        written = fwrite(WHITE_LINE, sizeof WHITE_LINE, 1, file) == 1;
    return file != NULL && fclose(file) == 0 && written;
}

static BOOL ReadHeader(const char* path, BYTE* header)
{
    const int file = open(path, O_RDONLY);
    const BOOL read = file >= 0 && pread(file, header, KVX_FAX_HEADER_SIZE, 0) == KVX_FAX_HEADER_SIZE;
    return file >= 0 && close(file) == 0 && read;
}

/* The coding, or -1 when the file is no native file with sound check values. */
static int CodingOf(const char* path)
{
    BYTE header[KVX_FAX_HEADER_SIZE];
    if (!ReadHeader(path, header) || header[0] != 0x0B || header[1] != 0x23)
        return -1;
    BYTE checked[KVX_FAX_HEADER_SIZE];
    memcpy(checked, header, sizeof header);
    if (ValidateHeaderCRC(checked) != 1 || memcmp(checked, header, sizeof header) != 0)
        return -1;
    return header[7];
}

/* Reads the lines of an older file at standard resolution, so that each fills two rows. */
static BOOL ReadsWhiteLines(const char* path)
{
    BYTE rows[2 * LINES * ROW_BYTES];
    const int file = open(path, O_RDONLY);
    if (file < 0)
        return FALSE;
    const BOOL positioned = lseek(file, OLDER_HEADER_SIZE, SEEK_SET) == OLDER_HEADER_SIZE;
    const BOOL reset = KVXReadFaxData(file, 0, NULL, 0, FALSE, TRUE) == 1;
    memset(rows, 0, sizeof rows);
    const int count = KVXReadFaxData(file, 2 * LINES, rows, 1728, FALSE, FALSE);
    BOOL white = TRUE;
    for (size_t i = 0; i < sizeof rows; ++i)
        white = white && rows[i] == 0xFF;
    return close(file) == 0 && positioned && reset && count == 2 * LINES && white;
}

int main(void)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");

    char folder[] = "/tmp/kvx-host-XXXXXX";
    if (!mkdtemp(folder))
        return Fail("making a folder");
    char path[sizeof folder + 16];
    snprintf(path, sizeof path, "%s/page.fxs", folder);

    BYTE header[KVX_FAX_HEADER_SIZE];
    KVXmakefx3header(header, LINES, 1728, 1, 0, "Host");
    UpdateHeaderCRC(header);
    int result = 0;
    if (header[0] != 0x0B || header[122] != 1 || ValidateHeaderCRC(header) != 1 || header[122] != 1)
        result = Fail("making a header");
    else if (!WriteOlderFile(path) || ConvertVornToFX3(path, 1) != 1 || CodingOf(path) != 0)
        result = Fail("ConvertVornToFX3");
    else if (encodeg4(path) != 1 || CodingOf(path) != 1)
        result = Fail("encodeg4");
    else if (decodeg4(path) != 1 || CodingOf(path) != 0)
        result = Fail("decodeg4");
    else if (!WriteOlderFile(path) || !ReadsWhiteLines(path))
        result = Fail("KVXReadFaxData");

    unlink(path);
    rmdir(folder);
    return result;
}
