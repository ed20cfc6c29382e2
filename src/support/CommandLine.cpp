#include "support/CommandLine.h"

#include "platform/files/File.h"
#include "platform/files/Paths.h"
#include "platform/memory/GlobalBlock.h"
#include "support/FileSet.h"

#include <QByteArrayList>

#include <algorithm>

namespace kvx {
namespace {

struct Switch {
    const char* text;
    KvxSwitch code;
};

// The first match wins, so "pt" stands before "p".
constexpr Switch Switches[] = {
    {"pt", KVX_SWITCH_PT},  {"p", KVX_SWITCH_P}, {"o", KVX_SWITCH_O}, {"c", KVX_SWITCH_C},
    {"v", KVX_SWITCH_NONE}, {"1", KVX_SWITCH_1}, {"2", KVX_SWITCH_2}, {"7", KVX_SWITCH_7},
    {"8", KVX_SWITCH_8},    {"9", KVX_SWITCH_9}, {"x", KVX_SWITCH_X},
};

constexpr std::int64_t MaxListFileSize = 1024 * 1024;
constexpr qsizetype ShortestListedLine = 3;

bool HasEnding(const QByteArray& name, QByteArrayView upperCaseEnding)
{
    return name.size() > upperCaseEnding.size() && name.toUpper().endsWith(upperCaseEnding);
}

FileSetType TypeOfFirstName(const QByteArray& name, KvxSwitch code)
{
    if (HasEnding(name, ".CVR"))
        return FileSetType::Cover;
    if (!HasEnding(name, ".TXT"))
        return FileSetType::Fax;
    if (code == KVX_SWITCH_8)
        return FileSetType::Text11;
    return code == KVX_SWITCH_9 ? FileSetType::Text12 : FileSetType::Text13;
}

/// The lines of a list file, joined by blanks. They may end with CR LF, LF or CR.
QByteArray ReadListFile(const QString& path)
{
    const Bytes bytes = ReadWholeFile(path, MaxListFileSize).value_or(Bytes());
    QByteArrayList lines = AsChars(UpToZero(bytes)).toByteArray().replace('\r', '\n').split('\n');
    lines.removeIf([](const QByteArray& line) { return line.size() < ShortestListedLine; });
    return lines.join(' ');
}

} // namespace

std::optional<KvxSwitch> CCommandLine::ReadSwitch()
{
    if (!SkipBlanks())
        return std::nullopt;
    if (!Rest().startsWith('/') && !Rest().startsWith('-'))
        return KVX_SWITCH_NONE;
    return Advance("/") || Advance("-") ? std::optional(LookupSwitch()) : std::nullopt;
}

HGLOBAL CCommandLine::BuildList(KvxSwitch code)
{
    if (SkipBlanks() && Rest().startsWith('@')) {
        ++m_position;
        if (const QByteArray listFile = NextName(); !listFile.isEmpty())
            SetText(ReadListFile(PathFromNative(listFile)));
    }

    FileSet items;
    for (QByteArray name = NextName(); !name.isEmpty(); name = NextName())
        items.push_back({items.empty() ? TypeOfFirstName(name, code) : FileSetType::Fax, PathFromNative(name)});

    const std::optional<Bytes> list = items.empty() ? std::nullopt : PackFileSet(items);
    return list ? MakeGlobalBlock(*list) : 0;
}

void CCommandLine::SetText(QByteArray text)
{
    m_text = std::move(text);
    m_position = 0;
}

bool CCommandLine::SkipBlanks()
{
    while (Rest().startsWith(' '))
        ++m_position;
    return !Rest().isEmpty();
}

bool CCommandLine::Advance(QByteArrayView prefix)
{
    if (Rest().size() <= prefix.size() || !Rest().startsWith(prefix))
        return false;
    m_position += prefix.size();
    return true;
}

KvxSwitch CCommandLine::LookupSwitch()
{
    for (const Switch& entry : Switches) {
        if (Advance(entry.text))
            return entry.code;
    }
    return KVX_SWITCH_UNKNOWN;
}

QByteArray CCommandLine::NextName()
{
    if (!SkipBlanks())
        return {};
    const bool quoted = Rest().startsWith('"');
    const qsizetype start = m_position + (quoted ? 1 : 0);
    const qsizetype found = m_text.indexOf(quoted ? '"' : ' ', start);
    const qsizetype end = found < 0 ? m_text.size() : found;
    m_position = std::min(end + 1, m_text.size());
    return m_text.sliced(start, end - start);
}

} // namespace kvx

BOOL ProcessCommandLine(const char* text, int* switchCode, HGLOBAL* list)
{
    kvx::CCommandLine line(text);
    const std::optional<KvxSwitch> code = line.ReadSwitch();
    if (!code || !switchCode || !list)
        return FALSE;
    *switchCode = *code;
    if (*code == KVX_SWITCH_UNKNOWN)
        return FALSE;
    *list = line.BuildList(*code);
    return *list != 0;
}
