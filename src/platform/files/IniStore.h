#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kvx {

/// The text of an ini file: "[section]" lines, "key=value" lines and comments, in UTF-8.
///
/// Names are matched ignoring case. Lines that are not changed are kept as they are. Backslashes and commas mean
/// nothing special; a value that has blanks at its ends or a line break is written in double quotes, with %XX escapes.
class IniText {
public:
    explicit IniText(QByteArrayView bytes = {});
    QByteArray ToBytes() const;

    std::optional<QString> Get(const QString& section, const QString& key) const;
    void Set(const QString& section, const QString& key, const QString& value);
    /// Removes the section with all its keys.
    void RemoveSection(const QString& section);

private:
    struct Line {
        QString text;
        QString section; ///< The section that the line opens or stands in.
        QString key;     ///< Empty unless the line holds a value.

        bool Holds(const QString& wantedSection, const QString& wantedKey) const;
        bool IsBlank() const { return text.trimmed().isEmpty(); }
    };

    std::vector<Line> m_lines;
};

/// An ini file that the host, other processes and the user may change too: every read sees the file as it is now, and
/// every change replaces it safely and keeps what the others wrote. May be used from any thread.
class IniStore {
public:
    explicit IniStore(QString path) : m_path(std::move(path)) {}

    /// The file's present contents; empty when it cannot be read.
    IniText Load() const;
    /// Lets `edit` change the contents and writes them back once.
    [[nodiscard]] bool Update(const std::function<void(IniText&)>& edit) const;

private:
    QString m_path;
};

/// The folder of the product's settings, $XDG_CONFIG_HOME/kelvox, with a final '/'.
QString SettingsFolder();

/// registry.ini in the settings folder: what the application remembers for itself, such as the toolbars' layout.
IniStore RegistryStore();

} // namespace kvx
