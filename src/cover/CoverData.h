#pragma once

#include "pagefile/BaseFile.h"
#include "platform/memory/Bytes.h"

#include <kvxview/Cover.h>

#include <QString>

#include <optional>
#include <vector>

namespace kvx {

class CAnnotList;

/// The values that a host gives for field tokens, as stored text.
///
/// A field token is "@" and one character other than "@"; the entry named as the token gives its value, the names
/// compared without regard to case.
class CTokenTable {
public:
    struct Entry {
        QString name;
        QString value;
    };

    CTokenTable() = default;
    /// The host's entries up to the one with the empty name.
    [[nodiscard]] static CTokenTable FromHost(const KvxTokenEntry* entries);
    /// The whole entries of a token file. The file need not end with an empty entry; it ends the table when it has.
    [[nodiscard]] static CTokenTable FromBytes(ByteSpan bytes);

    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// The value of the first entry named `token`, or null.
    [[nodiscard]] const QString* Find(QStringView token) const;

private:
    std::vector<Entry> m_entries;
};

/// Until a text reaches the fax it keeps "@@" for an "@", so a value goes in with each of its "@" doubled. The last
/// expansion, for the fax, turns "@@" into "@" and puts values in as they are.
enum class TokenPass {
    Stored,
    Fax,
};

/// How texts are expanded: with which table, if any, and for which stage.
struct TokenExpansion {
    const CTokenTable* table = nullptr;
    TokenPass pass = TokenPass::Stored;
};

/// One pass from the left. A token that the table does not name, and an "@" at the end, stay as they are.
[[nodiscard]] QString ExpandFieldTokens(QStringView text, const TokenExpansion& expansion);

/// Expands the text of every text box of the list, fill boxes included, members of groups not.
void ExpandTokensInList(const CAnnotList& list, const TokenExpansion& expansion);

/// A cover fill data file: the path of a cover, then the text of each of its fill boxes, as entries of a name, "=",
/// a quote, the value's bytes and 22 FF 0D 0A. There is no escape: a value ends at the first quote directly followed
/// by FF.
class CCVRFile : public CBaseFile {
public:
    /// A name holds at most this many characters.
    static constexpr int MaxNameLength = 39;

    struct Entry {
        QByteArray name;
        QByteArray value;
    };

    using CBaseFile::CBaseFile;

    void Reset() override;

    /// Reads the entry at the file's position and leaves the file behind it. Nothing at the end of the file or at a
    /// damaged entry: one cut short, or with a name longer than MaxNameLength.
    [[nodiscard]] std::optional<Entry> ReadEntry();

    /// Opens the file for the while and reads its first entry, whatever its name: the cover's path, or nothing.
    [[nodiscard]] std::optional<QString> GetCoverPath();

private:
    QString m_strCoverFile;
};

/// Writes the data file at `dataPath` whole, or leaves it as it was: the cover's path and the fill boxes of `list`
/// that stand directly in it, in list order. With no list only the cover's path is written. An empty cover path
/// writes nothing and succeeds. False when the file cannot be written, or is the cover itself, which is kept; the
/// caller tells the user, with
/// Str::CannotCreateDataFile, which names no path.
[[nodiscard]] bool WriteCoverData(const QString& coverPath, const QString& dataPath, const CAnnotList* list);

/// The data file's bytes, as WriteCoverData() writes them.
[[nodiscard]] Bytes FormatCoverData(const QString& coverPath, const CAnnotList* list);

/// Gives each entry after the first to the first fill box of the list whose field name is the entry's name, exactly,
/// then, with an expansion, expands every text box that stands directly in the list, fill boxes included, whether an
/// entry reached it or not. The entries before a damaged one keep their effect. False when the file cannot be opened.
[[nodiscard]] bool LoadCoverData(const CAnnotList& list, const std::optional<TokenExpansion>& expansion,
                                 const QString& dataPath);

} // namespace kvx
