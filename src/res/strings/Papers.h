/*
 * Names the papers that Windows numbers from 1 to 41, with one more text for the rest. The array
 * starts at index 0, so paper n is found at n - 1: A4 is paper 9, its string is 959 and its index
 * is 8. A number has to be checked to lie from 1 to 41 before it is used as an index. The sizes
 * are only part of the wording; nothing here holds them as values.
 */
#pragma once

#include "res/StringId.h"

#include <array>

/// The names of papers, by the numbers that Windows gives them.
namespace kvx::Str {

/// Any paper without a name of its own.
inline constexpr StringId PaperCustom{950, "Custom paper size"};
inline constexpr StringId PaperLetter{951, "Letter 8 1/2 x 11 in"};
// Has the same measurements as Letter, as Note does further down, so a paper cannot be identified
// by its size alone.
inline constexpr StringId PaperLetterSmall{952, "Letter Small 8 1/2 x 11 in"};
inline constexpr StringId PaperTabloid{953, "Tabloid 11 x 17 in"};
// Tabloid turned on its side: the width comes first, here 17 inches instead of 11.
inline constexpr StringId PaperLedger{954, "Ledger 17 x 11 in"};
inline constexpr StringId PaperLegal{955, "Legal 8 1/2 x 14 in"};
inline constexpr StringId PaperStatement{956, "Statement 5 1/2 x 8 1/2 in"};
inline constexpr StringId PaperExecutive{957, "Executive 7 1/4 x 10 1/2 in"};
inline constexpr StringId PaperA3{958, "A3 297 x 420 mm"};
inline constexpr StringId PaperA4{959, "A4 210 x 297 mm"};
inline constexpr StringId PaperA4Small{960, "A4 Small 210 x 297 mm"};
inline constexpr StringId PaperA5{961, "A5 148 x 210 mm"};
// The JIS sizes differ from the envelopes of the same letter: B4 is 250 x 354 mm here and 250 x
// 353 as an envelope, and B5 is 182 x 257 against 176 x 250.
inline constexpr StringId PaperB4{962, "B4 (JIS) 250 x 354 mm"};
inline constexpr StringId PaperB5{963, "B5 (JIS) 182 x 257 mm"};
inline constexpr StringId PaperFolio{964, "Folio 8 1/2 x 13 in"};
inline constexpr StringId PaperQuarto{965, "Quarto 215 x 275 mm"};
inline constexpr StringId Paper10x14{966, "10 x 14 in"};
// The same size as Tabloid under a number of its own, 17 against 3.
inline constexpr StringId Paper11x17{967, "11 x 17 in"};
inline constexpr StringId PaperNote{968, "Note 8 1/2 x 11 in"};
inline constexpr StringId PaperEnvelope9{969, "Envelope #9 3 7/8 x 8 7/8 in"};
inline constexpr StringId PaperEnvelope10{970, "Envelope #10 4 1/8 x 9 1/2 in"};
inline constexpr StringId PaperEnvelope11{971, "Envelope #11 4 1/2 x 10 3/8 in"};
inline constexpr StringId PaperEnvelope12{972, "Envelope #12 4 3/4 x 11 in"};
// There is no #13, so the envelope's own number does not give the string's: #12 is 972, and #14 is
// 973.
inline constexpr StringId PaperEnvelope14{973, "Envelope #14 5 x 11 1/2 in"};
// From C to E each sheet has twice the area of the one before: 17 x 22 becomes 22 x 34 and then 34
// x 44.
inline constexpr StringId PaperCSheet{974, "C Size Sheet 17 x 22 in"};
inline constexpr StringId PaperDSheet{975, "D Size Sheet 22 x 34 in"};
inline constexpr StringId PaperESheet{976, "E Size Sheet 34 x 44 in"};
inline constexpr StringId PaperEnvelopeDL{977, "Envelope DL 110 x 220 mm"};
inline constexpr StringId PaperEnvelopeC5{978, "Envelope C5 162 x 229 mm"};
// C3 stands between C5 and C4 because the list follows the Windows numbers, 28, 29 and 30, and not
// the sizes. Sorting it would give papers the wrong names.
inline constexpr StringId PaperEnvelopeC3{979, "Envelope C3 324 x 458 mm"};
inline constexpr StringId PaperEnvelopeC4{980, "Envelope C4 229 x 324 mm"};
inline constexpr StringId PaperEnvelopeC6{981, "Envelope C6 114 x 162 mm"};
// As wide as C6 and as long as C5, which is where the double number comes from.
inline constexpr StringId PaperEnvelopeC65{982, "Envelope C65 114 x 229 mm"};
inline constexpr StringId PaperEnvelopeB4{983, "Envelope B4 250 x 353 mm"};
inline constexpr StringId PaperEnvelopeB5{984, "Envelope B5 176 x 250 mm"};
// The one B envelope whose first measurement is the larger.
inline constexpr StringId PaperEnvelopeB6{985, "Envelope B6 176 x 125 mm"};
inline constexpr StringId PaperEnvelopeItaly{986, "Envelope Italy 110 x 230 mm"};
inline constexpr StringId PaperEnvelopeMonarch{987, "Envelope Monarch 3 7/8 x 7 1/2 in"};
inline constexpr StringId PaperEnvelopePersonal{988, "6 3/4 Envelope 3 5/8 x 6 1/2 in"};
inline constexpr StringId PaperUsFanfold{989, "US Std Fanfold 14 7/8 x 11 in"};
inline constexpr StringId PaperGermanFanfold{990, "German Std Fanfold 8 1/2 x 12 in"};
// The last named paper: 991 is 950 + 41. The array is declared with 41 entries, so one too many
// does not compile, but one too few would silently leave a last entry with number 0 and no text. A
// new paper therefore needs its constant, its place in the list and a higher count together.
inline constexpr StringId PaperGermanLegalFanfold{991, "German Legal Fanfold 8 1/2 x 13 in"};

/// The named papers, from number 1 on: paper n is named by string 950 + n.
inline constexpr std::array<StringId, 41> PaperNames{
    PaperLetter,
    PaperLetterSmall,
    PaperTabloid,
    PaperLedger,
    PaperLegal,
    PaperStatement,
    PaperExecutive,
    PaperA3,
    PaperA4,
    PaperA4Small,
    PaperA5,
    PaperB4,
    PaperB5,
    PaperFolio,
    PaperQuarto,
    Paper10x14,
    Paper11x17,
    PaperNote,
    PaperEnvelope9,
    PaperEnvelope10,
    PaperEnvelope11,
    PaperEnvelope12,
    PaperEnvelope14,
    PaperCSheet,
    PaperDSheet,
    PaperESheet,
    PaperEnvelopeDL,
    PaperEnvelopeC5,
    PaperEnvelopeC3,
    PaperEnvelopeC4,
    PaperEnvelopeC6,
    PaperEnvelopeC65,
    PaperEnvelopeB4,
    PaperEnvelopeB5,
    PaperEnvelopeB6,
    PaperEnvelopeItaly,
    PaperEnvelopeMonarch,
    PaperEnvelopePersonal,
    PaperUsFanfold,
    PaperGermanFanfold,
    PaperGermanLegalFanfold,
};

} // namespace kvx::Str
