#pragma once

#include "spell/SpellContext.h"

#include <QByteArray>
#include <QString>

namespace kvx::test {

/// A program directory of the test's own with the descriptors of Debian's US and UK dictionaries, which the
/// speller's settings point at.
struct SpellFolder {
    SpellFolder();

    /// A file of the folder.
    [[nodiscard]] QString Path(const QString& name) const { return folder + name; }

    QString folder;
};

/// A context opened on the folder's dictionary of `language` (1 US English, 2 UK English).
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

    SpellFolder files;
    CSpellContext context;
};

void PrintTo(const OpenContext::Flag& flag, std::ostream* out);

} // namespace kvx::test
