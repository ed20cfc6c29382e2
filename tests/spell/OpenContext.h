#pragma once

#include "spell/SpellContext.h"

#include <QByteArray>
#include <QString>

namespace kvx::test {

/// A context opened on the dictionary of `language` (1 US English, 2 UK English) of a program directory of the
/// test's own, which UseProgramDirectoryWithDictionaries lays out.
struct OpenContext {
    explicit OpenContext(int language = 1);

    /// The first flag of `text`: its code, offset and length.
    struct Flag {
        std::int32_t code = 0;
        std::int32_t offset = 0;
        std::int32_t length = 0;
        friend bool operator==(const Flag&, const Flag&) = default;
    };
    [[nodiscard]] Flag Check(const QByteArray& text);
    /// Every alternate of `word`, with the code of each call, the last included.
    [[nodiscard]] std::vector<std::pair<std::int32_t, QByteArray>> Alternates(const QByteArray& word);

    /// The program directory, with its final separator.
    QString folder;
    CSpellContext context;
};

void PrintTo(const OpenContext::Flag& flag, std::ostream* out);

} // namespace kvx::test
