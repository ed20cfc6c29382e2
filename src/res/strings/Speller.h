/*
 * Holds the speller's fixed texts as compile-time tables, each entry pairing a string number with
 * its English text. Two tables run in parallel over the languages: an index picks the shown name
 * from one and the dictionary's base file name from the other. The string numbers keep a constant
 * distance of 39 between the two, so index 5 is 11832 "German" and 11871 "GERMAN". Indexes 0 and 1
 * share the file USENG, so an unknown language falls to the US English files. Adding, removing or
 * moving a language must be done at the same place in both tables.
 */
#pragma once

#include "res/StringId.h"

#include <array>

/// Texts of the speller: its result codes, its languages and the messages of opening a dictionary.
namespace kvx::Str {

/// The message of each result code of the speller, by code.
inline constexpr std::array<StringId, 28> SpellerCodes{{
    {11948, "No errors found."},
    {11949, "Cannot find the specified dictionary."},
    {11950, "File handle or number in use."},
    {11951, "The user dictionary is full."},
    {11952, "Cannot write to file."},
    {11953, "Cannot delete - not found."},
    {11954, "Invalid user dictionary number."},
    {11955, "Wild card is in the character set."},
    {11956, "Word not found in any dictionary."},
    {11957, "Function not supported."},
    {11958, "Program error."},
    {11959, "Disk error, reading or writing."},
    {11960, "Invalid dictionary format."},
    {11961, "The user dictionary file is too big."},
    {11962, "Cannot save to read-only user dictionary."},
    {11963, "Alternate returned, more available."},
    {11964, "No more alternates."},
    {11965, "Invalid user alts number."},
    {11966, "User alts RAM is full."},
    {11967, "Negative word."},
    {11968, "Punctuation question."},
    {11969, "OCR rules - invalid format."},
    {11970, "Insufficient RAM."},
    {11971, "Unknown error."},
    {11972, "The word is too long."},
    {11973, "Invalid user word."},
    {11974, "Repeated word."},
    {12049, "Word already exists in user dictionary."},
}};
// Entry 23 is number 11971, because the run starts at 11948 and has no gap up to 11974. The index
// is a plain position, so a message put in before it would make this constant name a different
// text without any compile error. The last entry, 12049, breaks the run, so a number cannot be
// turned into an index by subtraction there.
inline constexpr StringId SpellerUnknownError = SpellerCodes[23];

/// The name of each language code, shown when a dictionary is chosen.
inline constexpr std::array<StringId, 38> SpellerLanguageNames{{
    {11827, "Unknown"},
    {11828, "US English"},
    {11829, "UK English"},
    {11830, "French"},
    {11831, "Spanish"},
    {11832, "German"},
    {11833, "Italian"},
    {11834, "Dutch"},
    {11835, "Finnish"},
    {11836, "Norwegian"},
    {11837, "Swedish"},
    {11838, "Lisbon Portuguese"},
    {11839, "Japanese"},
    {11840, "Danish"},
    {11841, "Swiss German"},
    {11842, "French Canadian"},
    {11843, "Russian"},
    {11844, "Mexican Spanish"},
    {11845, "Venezuelan Spanish"},
    {11846, "Argentinian Spanish"},
    {11847, "Kanji"},
    {11848, "Romanji"},
    {11849, "Katakana"},
    {11850, "Rumanian"},
    {11851, "Polish"},
    {11852, "Czech"},
    {11853, "Serbo Croation"},
    {11854, "Hungarian"},
    {11855, "Turkish"},
    {11856, "Indonesian"},
    {11857, "Swahili"},
    {11858, "Esperanto"},
    {11859, "Greek"},
    {11860, "Arabic"},
    {11861, "Hebrew"},
    {11862, "Yiddish"},
    {11863, "Chinese"},
    {11864, "Brazilian Portuguese"},
}};
/// The file name of each language's dictionary (.SPL) and word list (.DCT); "JAPAENSE" is spelt as it always was.
inline constexpr std::array<StringId, 38> SpellerLanguageFiles{{
    {11866, "USENG"},   {11867, "USENG"},          {11868, "UKENG"},     {11869, "FRENCH"},    {11870, "SPANISH"},
    {11871, "GERMAN"},  {11872, "ITALIAN"},        {11873, "DUTCH"},     {11874, "FINNISH"},   {11875, "NORWEGIA"},
    {11876, "SWEDISH"}, {11877, "LISBPORT"},       {11878, "JAPAENSE"},  {11879, "DANISH"},    {11880, "SWISSGER"},
    {11881, "FRENCAN"}, {11882, "RUSSIAN"},        {11883, "LASPAN"},    {11884, "LASPANISH"}, {11885, "LASPANISH"},
    {11886, "KANJI"},   {11887, "ROMAJI"},         {11888, "KATAKANA"},  {11889, "RUMANIAN"},  {11890, "POLISH"},
    {11891, "CZECH"},   {11892, "SERBO-CROATIAN"}, {11893, "HUNGARIAN"}, {11894, "TURKISH"},   {11895, "INDONESIAN"},
    {11896, "SWAHILI"}, {11897, "ESPERANTO"},      {11898, "GREEK"},     {11899, "ARABIC"},    {11900, "HEBREW"},
    {11901, "YIDDISH"}, {11902, "CHINESE"},        {11903, "BRAZPORT"},
}};

// Shown by the spelling dialog when a check needs a main dictionary and none is open; the options
// dialog follows it.
inline constexpr StringId SelectValidDictionary{12050, "Select a valid dictionary."};
// A description and its pattern are separated by a bar, and the double bar closes the list. The
// pattern must stay in step with the .spl extension of the dictionary files.
inline constexpr StringId DictionaryFilter{12051, "Dictionaries (*.spl)|*.spl||"};

} // namespace kvx::Str
