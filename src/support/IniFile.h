#pragma once

#include "platform/files/IniStore.h"
#include "res/Settings.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace kvx {

/// The user's settings. A missing file, section or key gives the default; a put says whether it reached the file.
class CIniFile {
public:
    /// kelvox.ini in the settings folder, wherever that is at the time of each call.
    CIniFile() = default;
    explicit CIniFile(QString path) : m_path(std::move(path)) {}

    /// At most 1,023 characters.
    QString GetString(IniSection section, IniKey key, const QString& fallback = {}) const;
    bool GetBool(IniSection section, IniKey key, bool fallback) const;
    int GetInt(IniSection section, IniKey key, int fallback) const;
    /// The values of the key followed by 1, 2, 3..., up to the first that is missing or empty.
    QStringList GetList(IniSection section, IniKey key) const;

    bool PutString(IniSection section, IniKey key, const QString& value) const;
    bool PutBool(IniSection section, IniKey key, bool value) const;
    bool PutInt(IniSection section, IniKey key, int value) const;
    /// Replaces the whole section with the numbered keys that GetList() reads, in one write.
    bool PutList(IniSection section, IniKey key, const QStringList& values) const;
    /// Sets each key of the section to its value in one write, so that the file holds all of them or none.
    bool PutStrings(IniSection section, const std::vector<std::pair<IniKey, QString>>& values) const;

private:
    IniStore Store() const;

    QString m_path;
};

extern const CIniFile g_IniFile;

/// The directory settings: empty when not set, else with a final separator.
QString GetCoverDirectory();
QString GetDataDirectory();
QString GetProgramDirectory();
/// Gives a directory setting the native `path` where it has no value yet; a null path is left out.
bool SeedDirectory(IniKey key, const char* path);

} // namespace kvx
