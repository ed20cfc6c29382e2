/*
 * Reads a field name as a number in base 26 without a zero digit, ignoring case: "az" gives 52 and
 * "ba" 53.
 */
#include "annot/text/FillBox.h"

namespace kvx {
namespace {

constexpr int AlphabetLength = 26;

int LetterNumber(QChar letter)
{
    return letter.toUpper().unicode() - u'A' + 1;
}

} // namespace

int CFillBox::GetFieldNumber() const
{
    if (m_fieldName.isEmpty())
        return 0;
    const int first = LetterNumber(m_fieldName[0]);
    return m_fieldName.size() == 2 ? first * AlphabetLength + LetterNumber(m_fieldName[1]) : first;
}

} // namespace kvx
