#include "cover/CoverData.h"

#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"
#include "res/Strings.h"

#include <algorithm>
#include <cstring>

namespace kvx {

namespace {

constexpr std::uint8_t Equals = '=';
constexpr std::uint8_t Quote = '"';
constexpr std::uint8_t ValueEnd = 0xFF;
constexpr std::uint8_t Terminator[] = {Quote, ValueEnd, '\r', '\n'};

/// A text field of a host's entry: up to its first zero, and never past its end.
QString FieldText(const char* field, std::size_t size)
{
    return FromWindows1252(UpToZero({reinterpret_cast<const std::uint8_t*>(field), size}));
}

CTokenTable::Entry EntryOf(const KvxTokenEntry& entry)
{
    return {FieldText(entry.name, sizeof entry.name), FieldText(entry.value, sizeof entry.value)};
}

void Append(Bytes& bytes, ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void AppendEntry(Bytes& bytes, ByteSpan name, ByteSpan value)
{
    Append(bytes, name);
    bytes.push_back(Equals);
    bytes.push_back(Quote);
    Append(bytes, value);
    Append(bytes, Terminator);
}

/// What the bytes from the start of an entry come to.
enum class Scan {
    Complete,
    CutShort,
    Damaged,
};

/// Finds the entry at the start of `bytes`: its name, where its value starts and ends, and where the next entry
/// starts. The carriage return and line feed after the value's end are passed over unread.
struct EntryScan {
    Scan result = Scan::CutShort;
    std::size_t nameLength = 0;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
    std::size_t next = 0;
};

EntryScan ScanEntry(ByteSpan bytes)
{
    EntryScan scan;
    const auto equals = std::find(bytes.begin(), bytes.end(), Equals);
    scan.nameLength = static_cast<std::size_t>(equals - bytes.begin());
    if (scan.nameLength > CCVRFile::MaxNameLength) {
        scan.result = Scan::Damaged;
        return scan;
    }
    if (equals == bytes.end())
        return scan;
    // Whatever lies between the equals sign and the opening quote is not part of the entry.
    const auto open = std::find(equals + 1, bytes.end(), Quote);
    if (open == bytes.end())
        return scan;
    scan.valueStart = static_cast<std::size_t>(open + 1 - bytes.begin());
    const std::uint8_t end[] = {Quote, ValueEnd};
    const auto close = std::search(open + 1, bytes.end(), std::begin(end), std::end(end));
    if (close == bytes.end())
        return scan;
    scan.valueEnd = static_cast<std::size_t>(close - bytes.begin());
    scan.next = scan.valueEnd + sizeof Terminator;
    scan.result = Scan::Complete;
    return scan;
}

} // namespace

CTokenTable CTokenTable::FromHost(const KvxTokenEntry* entries)
{
    CTokenTable table;
    for (const KvxTokenEntry* entry = entries; entry && entry->name[0] != '\0'; ++entry)
        table.m_entries.push_back(EntryOf(*entry));
    return table;
}

CTokenTable CTokenTable::FromBytes(ByteSpan bytes)
{
    CTokenTable table;
    for (std::size_t offset = 0; offset + sizeof(KvxTokenEntry) <= bytes.size(); offset += sizeof(KvxTokenEntry)) {
        KvxTokenEntry entry;
        std::memcpy(&entry, bytes.data() + offset, sizeof entry);
        if (entry.name[0] == '\0')
            break;
        table.m_entries.push_back(EntryOf(entry));
    }
    return table;
}

const QString* CTokenTable::Find(QStringView token) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return QStringView(entry.name).compare(token, Qt::CaseInsensitive) == 0;
    });
    return found == m_entries.end() ? nullptr : &found->value;
}

QString ExpandFieldTokens(QStringView text, const TokenExpansion& expansion)
{
    constexpr QChar At = u'@';
    const bool forFax = expansion.pass == TokenPass::Fax;
    QString expanded;
    expanded.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] != At || at + 1 == text.size()) {
            expanded += text[at++];
            continue;
        }
        const QStringView token = text.sliced(at, 2);
        at += 2;
        if (token[1] == At) {
            expanded += forFax ? QStringView(u"@") : token;
            continue;
        }
        const QString* value = expansion.table ? expansion.table->Find(token) : nullptr;
        if (!value)
            expanded += token;
        else if (forFax)
            expanded += *value;
        else
            expanded += QString(*value).replace(At, QStringLiteral("@@"));
    }
    return expanded;
}

void ExpandTokensInList(const CAnnotList& list, const TokenExpansion& expansion)
{
    for (CTextBox* box : list.FindAllKindOf<CTextBox>()) {
        const QString expanded = ExpandFieldTokens(box->GetText(), expansion);
        if (expanded != box->GetText())
            box->SetText(expanded);
    }
}

void CCVRFile::Reset()
{
    CBaseFile::Reset();
    m_strCoverFile.clear();
}

std::optional<CCVRFile::Entry> CCVRFile::ReadEntry()
{
    const std::int64_t start = GetPosition();
    // Entries are short, and a long value is read in ever larger steps, so that scanning stays linear.
    for (std::int64_t want = 4096;; want *= 2) {
        const std::int64_t count = std::min(want, GetLength() - start);
        const std::optional<Bytes> bytes = count > 0 ? ReadAt(start, count) : std::nullopt;
        if (!bytes)
            return std::nullopt;
        const EntryScan scan = ScanEntry(*bytes);
        if (scan.result == Scan::Damaged)
            return std::nullopt;
        if (scan.result == Scan::CutShort) {
            if (count < want)
                return std::nullopt;
            continue;
        }
        const QByteArrayView chars = AsChars(*bytes);
        Entry entry{chars.first(static_cast<qsizetype>(scan.nameLength)).toByteArray(),
                    chars
                        .sliced(static_cast<qsizetype>(scan.valueStart),
                                static_cast<qsizetype>(scan.valueEnd - scan.valueStart))
                        .toByteArray()};
        if (!SafeSeek(start + static_cast<std::int64_t>(scan.next)))
            return std::nullopt;
        return entry;
    }
}

std::optional<QString> CCVRFile::GetCoverPath()
{
    const ScopedOpen open(*this);
    if (!open || !SafeSeek(0))
        return std::nullopt;
    const std::optional<Entry> entry = ReadEntry();
    if (!entry)
        return std::nullopt;
    m_strCoverFile = PathFromNative(entry->value);
    return m_strCoverFile;
}

Bytes FormatCoverData(const QString& coverPath, const CAnnotList* list)
{
    Bytes bytes;
    AppendEntry(bytes, AsBytes(QByteArrayView(Str::CoverFileEntry.text)), AsBytes(PathToNative(coverPath)));
    if (list) {
        for (const CFillBox* box : list->FindAllKindOf<CFillBox>())
            AppendEntry(bytes, ToWindows1252(box->GetFieldName()), ToWindows1252(box->GetText()));
    }
    return bytes;
}

bool WriteCoverData(const QString& coverPath, const QString& dataPath, const CAnnotList* list)
{
    if (coverPath.isEmpty())
        return true;
    // Data named as its cover would take the cover's place, and name a file that is no cover any more.
    return !IsSameFile(coverPath, dataPath) && WriteWholeFile(dataPath, FormatCoverData(coverPath, list));
}

bool LoadCoverData(const CAnnotList& list, const std::optional<TokenExpansion>& expansion, const QString& dataPath)
{
    CCVRFile file(dataPath);
    const ScopedOpen open(file);
    if (!open)
        return false;
    const std::vector<CFillBox*> boxes = list.FindAllKindOf<CFillBox>();
    if (file.ReadEntry()) {
        while (const std::optional<CCVRFile::Entry> entry = file.ReadEntry()) {
            const QString name = FromWindows1252(AsBytes(entry->name));
            const auto box = std::find_if(boxes.begin(), boxes.end(),
                                          [&](const CFillBox* candidate) { return candidate->GetFieldName() == name; });
            if (box == boxes.end())
                continue;
            (*box)->SetText(FromWindows1252(AsBytes(entry->value)));
        }
    }
    // Every box that stands in the list is expanded, whether an entry filled it or not: a second box of one name and
    // a field the file leaves out keep their stored tokens and "@@" until now.
    if (expansion)
        ExpandTokensInList(list, *expansion);
    return true;
}

} // namespace kvx
