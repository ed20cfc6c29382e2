/* The output converter plug-in, kvxocrconvert.so, which the module loads at run time from its own folder for each
 * conversion and releases after it.
 *
 * This is all that the module and the converter share. Its one entry turns the engine's result file (the ".@dc" of
 * output kind 2) into a file of one of the output formats. Paths are zero-terminated, in the file system's own bytes.
 * The result file is read whole before anything is written, and the destination is written beside itself, flushed and
 * renamed over: so the destination may be the result file itself, and a failure leaves an existing destination as it
 * was and no other file behind. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define OCR_CONVERTER_BEGIN_C extern "C" {
#define OCR_CONVERTER_END_C }
#else
#define OCR_CONVERTER_BEGIN_C
#define OCR_CONVERTER_END_C
#endif

#if defined(KVX_BUILDING_OCR_CONVERTER)
#define OCR_CONVERTER_API __attribute__((visibility("default")))
#else
#define OCR_CONVERTER_API
#endif

/** The plug-in's file name, looked for in the folder of the module. */
#define OCR_CONVERTER_LIBRARY_NAME "kvxocrconvert.so"

/** The extension that the converter appends to the base path it is given to find the result file. */
#define OCR_CONVERTER_INPUT_EXTENSION ".@dc"

/** The output format codes that the converter writes. */
enum OcrOutputFormat {
    OCR_FORMAT_AMI_PRO_3 = 101,
    OCR_FORMAT_AMI_PRO_2 = 102,
    OCR_FORMAT_ASCII_STANDARD = 103,
    OCR_FORMAT_ASCII_SMART = 104,
    OCR_FORMAT_ASCII_STRIPPED = 105,
    OCR_FORMAT_DBASE_4 = 106,
    OCR_FORMAT_LOTUS_123 = 111,
    OCR_FORMAT_EXCEL_3 = 113,
    OCR_FORMAT_EXCEL_4 = 114,
    OCR_FORMAT_RTF = 115,
    OCR_FORMAT_POSTSCRIPT = 118,
    OCR_FORMAT_WINDOWS_WRITE = 122,
    OCR_FORMAT_WORD_FOR_WINDOWS = 123,
    OCR_FORMAT_WORDPERFECT_42 = 124,
    OCR_FORMAT_WORDPERFECT_51 = 125,
    OCR_FORMAT_ASCII_STANDARD_DOS = 127,
    OCR_FORMAT_WORDPERFECT_60 = 128,
    OCR_FORMAT_RTF_WORD_6 = 129,
    OCR_FORMAT_WORD_FOR_WINDOWS_6 = 130,
    OCR_FORMAT_WORDPERFECT_61 = 131
};

OCR_CONVERTER_BEGIN_C

/** Converts base + OCR_CONVERTER_INPUT_EXTENSION into `destination` in the format *format (an OcrOutputFormat).
 * `base` is the caller's writable buffer and is left as it is. Returns 1 when the destination is written, 0 for an
 * unknown format, a result file that cannot be read or a write that failed. */
OCR_CONVERTER_API int32_t cventry(char* base, const char* destination, int32_t* format);

/** The type of cventry, for the module's look-up by name. */
typedef int32_t (*OcrConvertEntry)(char* base, const char* destination, int32_t* format);

OCR_CONVERTER_END_C
