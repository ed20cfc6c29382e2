#pragma once

#include <kvxview/CommandLine.h>

#include <QByteArray>

#include <optional>

namespace kvx {

/// Reads a command line from left to right: a switch, if there is one, then file names.
class CCommandLine {
public:
    explicit CCommandLine(QByteArray text) : m_text(std::move(text)) {}

    /// The switch at the start of the line, KVX_SWITCH_NONE when a name comes first, and nothing when the line is
    /// blank or ends at the switch's '/' or '-'.
    std::optional<KvxSwitch> ReadSwitch();
    /// A new list of the names that are left, or of those in the list file that '@' names. 0 when there is no name,
    /// or when one does not fit: opening the others as if nothing were missing would mislead.
    [[nodiscard]] HGLOBAL BuildList(KvxSwitch code);

private:
    QByteArrayView Rest() const { return QByteArrayView(m_text).sliced(m_position); }
    void SetText(QByteArray text);
    /// Whether anything is left after the blanks.
    bool SkipBlanks();
    /// Steps over `prefix` when the rest begins with it and has more after it.
    bool Advance(QByteArrayView prefix);
    KvxSwitch LookupSwitch();
    /// Empty when the names have ended.
    QByteArray NextName();

    QByteArray m_text;
    qsizetype m_position = 0;
};

} // namespace kvx
