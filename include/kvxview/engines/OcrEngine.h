/* The recognition engine plug-in, kvxocrengine.so, which the module loads at run time from its own folder.
 *
 * This is all that the module and the engine share: a replacement engine is built against this header alone. The module
 * looks each entry up by name at each call; the plug-in exports the entries that the module calls
 * (OCR_ENGINE_CALLED_ENTRIES) and none of the others. Handles, tokens and polygons are 32-bit values: an engine handle
 * counts from 1 (0 and -1 are none), a token is negative on failure, a polygon 0 on failure. Records are the caller's
 * memory. Texts and paths are zero-terminated, paths in the file system's own bytes.
 *
 * The engine recognises on a thread of its own: icr_recognize starts the page and returns, the module polls
 * icr_get_status until the state leaves OCR_STATE_BUSY. No entry but icr_destroy blocks. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define OCR_ENGINE_BEGIN_C extern "C" {
#define OCR_ENGINE_END_C }
#else
#define OCR_ENGINE_BEGIN_C
#define OCR_ENGINE_END_C
#endif

#if defined(KVX_BUILDING_OCR_ENGINE)
#define OCR_ENGINE_API __attribute__((visibility("default")))
#else
#define OCR_ENGINE_API
#endif

/** The plug-in's file name, looked for in the folder of the module. */
#define OCR_ENGINE_LIBRARY_NAME "kvxocrengine.so"

/** The version that the module accepts: the text of swapi_get_verstr, from its first digit, reads major.minor. */
#define OCR_ENGINE_VERSION_MAJOR 3
#define OCR_ENGINE_VERSION_MINOR 1

/** The engine's state, IcrStatusRecord.state. */
enum OcrEngineState {
    OCR_STATE_IDLE = 0,      /**< nothing running: after initialising, loading a language, starting a document */
    OCR_STATE_READY = 1,     /**< an image taken or a page done; IcrStatusRecord.pending bytes of output wait */
    OCR_STATE_BUSY = 2,      /**< the page is being recognised; icr_get_status returns 0 while it is */
    OCR_STATE_ATTENTION = 3, /**< the engine wants something: see IcrStatusRecord.subCode */
    OCR_STATE_CANCELLED = 4  /**< a cancel took effect; so until the next icr_read_image */
};

/** The sub-codes of OCR_STATE_ATTENTION. */
enum OcrEngineSubCode {
    OCR_SUB_NEED_DATA = 0, /**< more image data wanted: the module answers icr_set_data(h, token, 0, 0) */
    OCR_SUB_ERROR = 4      /**< a failure; icr_get_errno tells which */
};

/** The two error numbers after which the module does not cancel: the engine has nothing running to cancel. */
#define OCR_ERRNO_CANCELLED 667
#define OCR_ERRNO_NOT_RUNNING 683

/** Value ids of icr_set_value and the values the module gives them. */
#define OCR_VALUE_NOTIFY 5 /**< once after initialising */
#define OCR_VALUE_NOTIFY_DEFAULT 16
#define OCR_VALUE_RECOGNITION 10 /**< before each recognition */
#define OCR_VALUE_RECOGNITION_DEFAULT 2

/** Language codes of icr_load_language. */
#define OCR_LANGUAGE_ENGLISH 1
#define OCR_LANGUAGE_SECOND 4

/** Output kinds of icr_start_document: the result file (1 ".xdc", 2 ".@dc", the same bytes) or plain text (".txt"). */
#define OCR_OUTPUT_RESULT 1
#define OCR_OUTPUT_RESULT_FOR_CONVERTER 2
#define OCR_OUTPUT_PLAIN_TEXT 102

/** Kinds of icr_make_io_token: images handed over in memory (an empty text), an output file (its path). */
#define OCR_TOKEN_MEMORY_INPUT 2
#define OCR_TOKEN_OUTPUT_FILE 4

/** Image format of icr_image_source for an image handed over in memory, and the last argument the module gives it. */
#define OCR_IMAGE_MEMORY 74
#define OCR_IMAGE_SOURCE_PARAMETER 100

/** Preprocessing bits of icr_set_preprocessing: the whole page, and the page with regions. */
#define OCR_PREPROCESS_PAGE 0x100008
#define OCR_PREPROCESS_REGIONS 0x100000

/** The region index of icr_reset_region_index and icr_clear_region, and the region type of icr_set_region. */
#define OCR_REGION_INDEX 261
#define OCR_REGION_TYPE 252

/** Passed to icr_initialize. */
typedef struct IcrInitRecord {
    int32_t reserved0;   /**< 0 */
    void* ownerWindow;   /**< the connection's owner window, or null; the engine keeps it and sends it nothing */
    int32_t messageBase; /**< 0x400 */
    int32_t timeout;     /**< -1 */
    int32_t mode;        /**< 4 */
    int32_t eventMask;   /**< 0xFF */
    int32_t reserved1;   /**< 0 */
} IcrInitRecord;

#define OCR_INIT_MESSAGE_BASE 0x400
#define OCR_INIT_TIMEOUT (-1)
#define OCR_INIT_MODE 4
#define OCR_INIT_EVENT_MASK 0xFF

/** Passed to icr_image_dflts before an image in memory is read. */
typedef struct IcrImageDefaults {
    int32_t left;            /**< 0 */
    int32_t top;             /**< 0 */
    int32_t xResolution;     /**< dots per inch */
    int32_t yResolution;     /**< dots per inch */
    int32_t width;           /**< pixels */
    int32_t height;          /**< pixels */
    int32_t bytesPerRow;     /**< the width rounded up to 32 bits, in bytes */
    int32_t rows;            /**< the height again: the rows that icr_set_data hands over */
    int32_t bitsPerSample;   /**< 1 */
    int32_t samplesPerPixel; /**< 1 */
    int32_t rowOrder;        /**< OCR_ROWS_BOTTOM_UP */
} IcrImageDefaults;

/** The rows of an image in memory come bottom first, each padded to 32 bits, a set bit white. */
#define OCR_ROWS_BOTTOM_UP 2

/** Filled by icr_get_status. */
typedef struct IcrStatusRecord {
    int32_t state;           /**< an OcrEngineState */
    int32_t subCode;         /**< an OcrEngineSubCode, in OCR_STATE_ATTENTION */
    int32_t operation;       /**< the running operation, for the engine's own use */
    int32_t pending;         /**< bytes of output that wait for icr_get_data, in OCR_STATE_READY */
    int32_t cancelPending;   /**< non-zero while a refused cancel should be asked again */
    int32_t cancelOperation; /**< non-zero while the operation a refused cancel met still runs */
    int32_t reserved[7];
} IcrStatusRecord;

/** Filled by icr_get_valid_im: the part of the image read that holds content. */
typedef struct IcrValidImage {
    int32_t page;
    int32_t flags;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t reserved;
} IcrValidImage;

/* Every entry that the module calls, with its C type. X(name, result, parameters). A failed call gives -1 (a negative
 * value) unless said: icr_initialize gives -1 (or 0, which the module takes the same way), icr_make_pgon 0,
 * swapi_get_verstr null. */
#define OCR_ENGINE_CALLED_ENTRIES(X)                                                                                   \
    X(swapi_get_verstr, const char*, (void))                                                                           \
    X(icr_initialize, int32_t, (const IcrInitRecord* record))                                                          \
    X(icr_set_value, int32_t, (int32_t handle, int32_t id, int32_t value))                                             \
    X(icr_load_language, int32_t, (int32_t handle, int32_t language))                                                  \
    X(icr_start_document, int32_t, (int32_t handle, int32_t outputKind, const char* text))                             \
    X(icr_make_io_token, int32_t, (int32_t handle, int32_t kind, const char* path))                                    \
    X(icr_end_document, int32_t, (int32_t handle))                                                                     \
    X(icr_free_token, int32_t, (int32_t handle, int32_t token))                                                        \
    X(icr_image_dflts, int32_t, (int32_t handle, const IcrImageDefaults* defaults))                                    \
    X(icr_set_preprocessing, int32_t, (int32_t handle, int32_t bits))                                                  \
    X(icr_image_source, int32_t, (int32_t handle, int32_t format, int32_t token, int32_t parameter))                   \
    X(icr_read_image, int32_t, (int32_t handle, int32_t reserved, int32_t page))                                       \
    X(icr_set_data, int32_t, (int32_t handle, int32_t token, const void* data, int32_t length))                        \
    X(icr_get_errno, int32_t, (int32_t handle))                                                                        \
    X(icr_text_sink, int32_t, (int32_t handle, int32_t token))                                                         \
    X(icr_reset_region_index, int32_t, (int32_t handle, int32_t index))                                                \
    X(icr_clear_region, int32_t, (int32_t handle, int32_t index))                                                      \
    X(icr_make_pgon, int32_t, (int32_t handle, int32_t left, int32_t top, int32_t width, int32_t height))              \
    X(icr_set_region, int32_t, (int32_t handle, int32_t type, int32_t reserved1, int32_t reserved2, int32_t polygon))  \
    X(icr_recognize, int32_t, (int32_t handle))                                                                        \
    X(icr_get_status, int32_t, (int32_t handle, IcrStatusRecord * record))                                             \
    X(icr_get_percent_recognized, int32_t, (int32_t handle))                                                           \
    X(icr_get_data, int32_t, (int32_t handle, int32_t token, void* buffer, int32_t length))                            \
    X(icr_get_valid_im, int32_t, (int32_t handle, IcrValidImage * image))                                              \
    X(icr_save_style, int32_t, (int32_t handle, int32_t token))                                                        \
    X(icr_cancel, int32_t, (int32_t handle))                                                                           \
    X(icr_destroy, int32_t, (int32_t handle))

/* The entries that the module binds and never calls, with their numbers of arguments: the plug-in has none of them. */
#define OCR_ENGINE_UNCALLED_ENTRIES(X)                                                                                 \
    X(icr_disable_aen, 1)                                                                                              \
    X(icr_enable_aen, 1)                                                                                               \
    X(icr_first_tiff_handle, 2)                                                                                        \
    X(icr_free_pgon, 2)                                                                                                \
    X(icr_free_tifhndl, 2)                                                                                             \
    X(icr_gen_aen, 1)                                                                                                  \
    X(icr_get_im_format, 2)                                                                                            \
    X(icr_get_langs, 3)                                                                                                \
    X(icr_get_orientation, 2)                                                                                          \
    X(icr_get_preprocessing, 2)                                                                                        \
    X(icr_get_process, 2)                                                                                              \
    X(icr_get_region, 5)                                                                                               \
    X(icr_get_thumbnail, 6)                                                                                            \
    X(icr_get_tifimhdr, 3)                                                                                             \
    X(icr_get_value, 3)                                                                                                \
    X(icr_get_value_array, 3)                                                                                          \
    X(icr_i2vmp, 6)                                                                                                    \
    X(icr_inspect_region, 5)                                                                                           \
    X(icr_load_lexicon, 2)                                                                                             \
    X(icr_load_training, 2)                                                                                            \
    X(icr_make_view, 10)                                                                                               \
    X(icr_next_tiff_handle, 2)                                                                                         \
    X(icr_read_vimage_supp, 2)                                                                                         \
    X(icr_read_vrecres, 3)                                                                                             \
    X(icr_remove_language, 2)                                                                                          \
    X(icr_remove_lexicon, 2)                                                                                           \
    X(icr_save_training, 2)                                                                                            \
    X(icr_save_trainingx, 2)                                                                                           \
    X(icr_set_value_array, 3)                                                                                          \
    X(icr_v2imp, 6)                                                                                                    \
    X(icr_v_cmdret, 2)                                                                                                 \
    X(icr_vim_gen, 7)                                                                                                  \
    X(icr_write_vrecres, 3)

#define OCR_ENGINE_DECLARE_ENTRY(name, result, parameters) OCR_ENGINE_API result name parameters;

OCR_ENGINE_BEGIN_C
OCR_ENGINE_CALLED_ENTRIES(OCR_ENGINE_DECLARE_ENTRY)
OCR_ENGINE_END_C
