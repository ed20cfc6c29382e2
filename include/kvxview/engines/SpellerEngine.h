/* The speller plug-in, kvxspell.so, which the module loads at run time from its own folder.
 *
 * This is all that the module and the plug-in share. The module looks each entry up by name at each call; the plug-in
 * exports those that the module calls (SPELLER_CALLED_ENTRIES) and none of the others. Records are the caller's
 * memory, which the plug-in fills; handles inside them are 32-bit indexes into the plug-in's own tables, 0 for none, so
 * that a zeroed record is a closed one. Texts and paths are zero-terminated: words are Windows-1252 bytes, paths the
 * file system's own bytes, already resolved by the module. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define SPELLER_BEGIN_C extern "C" {
#define SPELLER_END_C }
#else
#define SPELLER_BEGIN_C
#define SPELLER_END_C
#endif

#if defined(KVX_BUILDING_SPELLER)
#define SPELLER_API __attribute__((visibility("default")))
#else
#define SPELLER_API
#endif

/** The plug-in's file name, looked for in the folder of the module. */
#define SPELLER_LIBRARY_NAME "kvxspell.so"

/** The result codes that the module acts on or shows; their texts are the module's. */
enum SpellerResult {
    SPELLER_OK = 0,
    SPELLER_CANNOT_FIND_DICTIONARY = 1,
    SPELLER_USER_DICTIONARY_FULL = 3,
    SPELLER_CANNOT_WRITE = 4,
    SPELLER_CANNOT_DELETE = 5,
    SPELLER_INVALID_USER_DICTIONARY = 6,
    SPELLER_WORD_NOT_FOUND = 8,
    SPELLER_INVALID_FORMAT = 12,
    SPELLER_ALTERNATE_RETURNED = 15,
    SPELLER_NO_MORE_ALTERNATES = 16,
    SPELLER_INSUFFICIENT_MEMORY = 22,
    SPELLER_WORD_TOO_LONG = 24,
    SPELLER_INVALID_USER_WORD = 25,
    SPELLER_REPEATED_WORD = 26,
    SPELLER_WORD_EXISTS = 27
};

/** The longest word that is checked, in bytes; a longer one is flagged SPELLER_WORD_TOO_LONG. */
#define SPELLER_MAX_WORD 63
/** The longest alternate handed out, in bytes, its terminating zero left out. */
#define SPELLER_MAX_ALTERNATE 127
/** The most words that one word list holds. */
#define SPELLER_MAX_USER_WORDS 32767
/** The user dictionary slotRecords of a context, passed as one array to the checking and alternate calls. */
#define SPELLER_SLOTS 11
/** The size of the word buffer of GetUserWord, its terminating zero included. */
#define SPELLER_WORD_BUFFER 256
/** The size of each punctuation buffer. */
#define SPELLER_PUNCTUATION_BUFFER 40

/** The user dictionary types. */
enum SpellerListType { SPELLER_WORD_LIST = 0, SPELLER_SKIP_LIST = 1 };

/** A main dictionary: zeroed by the module, filled by OpenMainDictionary, cleared by CloseMainDictionary. */
typedef struct SpellerBlock {
    uint32_t dictionary; /**< The plug-in's dictionary, 0 while none is open. */
    int32_t language;    /**< The dictionary's language code, 0-37, from its descriptor. */
} SpellerBlock;

/** A user dictionary slot: zeroed by the module, filled by Create/OpenUserDictionary. */
typedef struct SpellerSlotRecord {
    uint32_t list; /**< The plug-in's open record, 0 while the slot is closed. */
    int32_t type;  /**< A SpellerListType. */
} SpellerSlotRecord;

/** The working record of GetFirstAlternate and GetNextAlternate. */
typedef struct AlternateRequest {
    char* buffer;              /**< The module's buffer of 128 bytes, into which each alternate is copied. */
    const char* alternate;     /**< Set by each call that returns SPELLER_ALTERNATE_RETURNED: the alternate's text. */
    int32_t style;             /**< 32, written by the module and not read. */
    int32_t correctionMethods; /**< The user's correction method bits: kept and passed, with no effect on Hunspell. */
    int32_t accessMask;        /**< 0xF00 once the user dictionaries are open. */
    int32_t limit;   /**< 126, written by the module; the buffer takes SPELLER_MAX_ALTERNATE bytes and a zero. */
    uint32_t cursor; /**< The plug-in's list of alternates, built by the first call; 0 for none. */
    int32_t next;    /**< The index of the next alternate of that list. */
} AlternateRequest;

/** Three tables indexed by Windows-1252 code: to the engine's code, back, and 1 for a character of a word. */
typedef struct SpellerCharMap {
    unsigned char toEngine[256];
    unsigned char fromEngine[256];
    unsigned char wordCharacter[256];
} SpellerCharMap;

/* Every entry of the speller, with its C type. X(name, result, parameters). The module binds all of them. */
#define SPELLER_CALLED_ENTRIES(X)                                                                                      \
    X(AddUserWord, int32_t,                                                                                            \
      (SpellerSlotRecord * record, const char* word, int32_t reserved, int32_t skip, const char* replacement))         \
    X(CloseMainDictionary, void, (SpellerBlock * block))                                                               \
    X(CloseUserDictionary, int32_t, (SpellerSlotRecord * record))                                                      \
    X(CreateUserDictionary, int32_t,                                                                                   \
      (SpellerSlotRecord * record, const char* path, int32_t type, const SpellerCharMap* map))                         \
    X(DeleteUserWord, int32_t, (SpellerSlotRecord * record, const char* word))                                         \
    X(GetFirstAlternate, int32_t,                                                                                      \
      (SpellerBlock * block, const char* word, AlternateRequest* request, SpellerSlotRecord* slotRecords))             \
    X(GetLeadingPunctuation, int32_t, (SpellerBlock * block, char* buffer))                                            \
    X(GetNextAlternate, int32_t,                                                                                       \
      (SpellerBlock * block, const char* word, AlternateRequest* request, SpellerSlotRecord* slotRecords))             \
    X(GetTrailingPunctuation, int32_t, (SpellerBlock * block, char* buffer))                                           \
    X(GetUserWord, int32_t,                                                                                            \
      (SpellerSlotRecord * record, int32_t * index, char* word, int32_t* first, int32_t* second, int32_t* third))      \
    X(OpenMainDictionary, int32_t, (SpellerBlock * block, const char* path, int32_t parameter))                        \
    X(OpenUserDictionary, int32_t, (SpellerSlotRecord * record, const char* path, const SpellerCharMap* map))          \
    X(SetSpellerAccess, int32_t, (SpellerBlock * block, int32_t mask))                                                 \
    X(SetSpellerCharMap, int32_t, (SpellerBlock * block, const SpellerCharMap* map))                                   \
    X(SpellTextBlock, int32_t,                                                                                         \
      (SpellerBlock * block, const char* text, int32_t length, int32_t* offset, int32_t* wordLength, int32_t* third,   \
       SpellerSlotRecord* slotRecords))                                                                                \
    X(VerifyMainDictionary, int32_t, (const char* path, int32_t* info))                                                \
    X(VerifyUserDictionary, int32_t, (const char* path))

/* The entries that the module binds and never calls: the plug-in need not have them. */
#define SPELLER_UNCALLED_ENTRIES(X)                                                                                    \
    X(DoCorrections, int32_t, (SpellerBlock * block, const char* word, AlternateRequest* request, int32_t flags))      \
    X(GetDictCharSet, int32_t, (SpellerBlock * block, int32_t * charSet))                                              \
    X(GetDictContentInfo, int32_t, (SpellerBlock * block, int32_t * info))                                             \
    X(GetDictLanguage, int32_t, (SpellerBlock * block))                                                                \
    X(GetOCRTable, int32_t, (SpellerBlock * block, char* table))                                                       \
    X(GetSpellerVersion, int32_t, (int32_t * version))                                                                 \
    X(NeedNewIndexFiles, int32_t, (const char* path, int32_t* need))                                                   \
    X(OpenIndexedUserDictionary, int32_t,                                                                              \
      (SpellerSlotRecord * record, const char* path, const char* index, const SpellerCharMap* map, int32_t flags))     \
    X(ReadUserDictionaryFile, int32_t, (SpellerSlotRecord * record))                                                   \
    X(SaveUDIndexFiles, int32_t,                                                                                       \
      (SpellerSlotRecord * record, const char* path, const char* index, const SpellerCharMap* map))                    \
    X(SetLeadingPunctuation, int32_t, (SpellerBlock * block, const char* buffer))                                      \
    X(SetOCRTable, int32_t, (SpellerBlock * block, const char* table))                                                 \
    X(SetTrailingPunctuation, int32_t, (SpellerBlock * block, const char* buffer))                                     \
    X(SpellChar, int32_t,                                                                                              \
      (SpellerBlock * block, int32_t character, int32_t * state, int32_t * offset, SpellerSlotRecord * slotRecords))   \
    X(SpellWord, int32_t, (SpellerBlock * block, const char* word, SpellerSlotRecord* slotRecords))                    \
    X(WriteSortedUDFile, int32_t, (SpellerSlotRecord * record, const char* path))

#define SPELLER_DECLARE_ENTRY(name, result, parameters) SPELLER_API result name parameters;

SPELLER_BEGIN_C
SPELLER_CALLED_ENTRIES(SPELLER_DECLARE_ENTRY)
SPELLER_UNCALLED_ENTRIES(SPELLER_DECLARE_ENTRY)
SPELLER_END_C
