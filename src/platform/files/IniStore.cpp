/*
 * Keeps settings as lines of text and changes only the lines concerned. The IniText constructor
 * tags each line with its section and key, Get and Set find lines by those tags, and ToBytes joins
 * the texts again, so comments and unknown lines survive. IniStore::Update locks the folder,
 * reads, edits and writes back, while Load reads without the lock.
 */
#include "platform/files/IniStore.h"

#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kvx {
namespace {

// A larger file counts as unreadable: Load() gives an empty text and Update() refuses to touch it.
constexpr std::int64_t MaxFileSize = 16 * 1024 * 1024;

bool SameName(const QString& first, const QString& second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

bool IsQuoted(const QString& text)
{
    return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
}

QString Quote(QString value)
{
    // A value that itself stands in quotes gets a second pair, because Unquote takes one off.
    if (value == value.trimmed() && !IsQuoted(value) && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    // The percent sign goes first, or the escapes added after it would be escaped too: "5%" and a
    // line break become "5%25%0A".
    return u'"' + value.replace("%", "%25").replace("\n", "%0A").replace("\r", "%0D") + u'"';
}

QString Unquote(const QString& text)
{
    if (!IsQuoted(text))
        return text;
    // Undoes Quote in reverse: with %25 replaced first, %250A would end as a line break instead of
    // the literal %0A.
    return text.sliced(1, text.size() - 2).replace("%0D", "\r").replace("%0A", "\n").replace("%25", "%");
}

/// Keeps other threads and processes from changing the files of a folder, where the file system has locks.
/// The folder is locked, not the file, because every change puts a new file in place.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : m_descriptor(::open(PathToNative(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (::flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

} // namespace

IniText::IniText(QByteArrayView bytes)
{
    // Values may be paths, so bytes that are not UTF-8 are kept as a path's are.
    QString contents = PathFromNative(bytes);
    if (contents.startsWith(QChar::ByteOrderMark))
        contents.remove(0, 1);
    QStringList texts = contents.split(u'\n');
    // A final line break leaves an empty last piece, which is no line of its own; ToBytes() puts
    // the break back.
    if (texts.last().isEmpty())
        texts.removeLast();

    QString section;
    for (const QString& text : texts) {
        const QString bare = text.trimmed();
        QString key;
        if (bare.startsWith(u'['))
            section = bare.mid(1).section(u']', 0, 0).trimmed();
        else if (!bare.startsWith(u';') && !bare.startsWith(u'#') && bare.contains(u'='))
            key = bare.section(u'=', 0, 0).trimmed();
        m_lines.push_back({text, section, key});
    }
}

QByteArray IniText::ToBytes() const
{
    QByteArray bytes;
    for (const Line& line : m_lines)
        bytes += PathToNative(line.text) + '\n';
    return bytes;
}

std::optional<QString> IniText::Get(const QString& section, const QString& key) const
{
    const auto line = std::ranges::find_if(m_lines, [&](const Line& each) { return each.Holds(section, key); });
    if (line == m_lines.end())
        return std::nullopt;
    // Cuts at the first '=', so the line "a=b=c" gives "b=c".
    return Unquote(line->text.sliced(line->text.indexOf(u'=') + 1).trimmed());
}

void IniText::Set(const QString& section, const QString& key, const QString& value)
{
    const Line added{key + u'=' + Quote(value), section, key};
    const auto old = std::ranges::find_if(m_lines, [&](const Line& each) { return each.Holds(section, key); });
    if (old != m_lines.end()) {
        *old = added;
        return;
    }

    // Searching from the end makes base() the place just after the section's last line that is not
    // blank, so blank lines before the next section stay below the new key.
    const auto last = std::find_if(m_lines.rbegin(), m_lines.rend(), [&](const Line& each) {
        return SameName(each.section, section) && !each.IsBlank();
    });
    if (last != m_lines.rend()) {
        m_lines.insert(last.base(), added);
        return;
    }

    // The separating blank line is counted to the section above and goes when that one is removed.
    if (!m_lines.empty() && !m_lines.back().IsBlank())
        m_lines.push_back({{}, m_lines.back().section, {}});
    m_lines.push_back({u'[' + section + u']', section, {}});
    m_lines.push_back(added);
}

void IniText::RemoveSection(const QString& section)
{
    std::erase_if(m_lines, [&](const Line& line) { return SameName(line.section, section); });
}

bool IniText::Line::Holds(const QString& wantedSection, const QString& wantedKey) const
{
    return !key.isEmpty() && SameName(key, wantedKey) && SameName(section, wantedSection);
}

IniText IniStore::Load() const
{
    return IniText(AsChars(ReadWholeFile(m_path, MaxFileSize).value_or(Bytes())));
}

bool IniStore::Update(const std::function<void(IniText&)>& edit) const
{
    const QString path = ResolvePath(m_path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // The file is read only after this, or a change that another process made in between would be
    // overwritten.
    const FolderLock lock(folder);

    // A file that is there but cannot be read must not be replaced as though it were empty.
    const std::optional<Bytes> before = FileExists(path) ? ReadWholeFile(path, MaxFileSize) : Bytes();
    if (!before)
        return false;

    IniText text(AsChars(*before));
    // The folder stays locked during the edit, so an edit that calls Update() on a store in the
    // same folder would wait for itself.
    edit(text);
    const QByteArray after = text.ToBytes();
    return std::ranges::equal(AsBytes(after), *before) || WriteWholeFile(path, AsBytes(after));
}

QString SettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kelvox/";
}

IniStore RegistryStore()
{
    return IniStore(SettingsFolder() + "registry.ini");
}

} // namespace kvx
