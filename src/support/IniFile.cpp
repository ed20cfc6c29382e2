#include "support/IniFile.h"

#include "platform/files/Paths.h"
#include "res/Strings.h"
#include "support/PathUtilities.h"

#include <kvxview/Settings.h>

namespace kvx {
namespace {

constexpr qsizetype MaxValueLength = 1023;

QString NumberedKey(IniKey key, qsizetype number)
{
    return SettingName(key) + QString::number(number);
}

QString GetDirectory(IniKey key)
{
    return AddTrailingBackslash(g_IniFile.GetString(IniSection::Directories, key));
}

} // namespace

bool SeedDirectory(IniKey key, const char* path)
{
    return !path || !GetDirectory(key).isEmpty() ||
           g_IniFile.PutString(IniSection::Directories, key, PathFromNative(path));
}

const CIniFile g_IniFile;

QString CIniFile::GetString(IniSection section, IniKey key, const QString& fallback) const
{
    return Store().Load().Get(SettingName(section), SettingName(key)).value_or(fallback).left(MaxValueLength);
}

bool CIniFile::GetBool(IniSection section, IniKey key, bool fallback) const
{
    return GetInt(section, key, fallback) != 0;
}

int CIniFile::GetInt(IniSection section, IniKey key, int fallback) const
{
    bool isNumber = false;
    const int value = GetString(section, key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QStringList CIniFile::GetList(IniSection section, IniKey key) const
{
    const IniText text = Store().Load();
    QStringList values;
    for (;;) {
        const QString value = text.Get(SettingName(section), NumberedKey(key, values.size() + 1)).value_or(QString());
        if (value.isEmpty())
            return values;
        values += value;
    }
}

bool CIniFile::PutString(IniSection section, IniKey key, const QString& value) const
{
    return Store().Update([&](IniText& text) { text.Set(SettingName(section), SettingName(key), value); });
}

bool CIniFile::PutBool(IniSection section, IniKey key, bool value) const
{
    return PutInt(section, key, value ? 1 : 0);
}

bool CIniFile::PutInt(IniSection section, IniKey key, int value) const
{
    return PutString(section, key, QString::number(value));
}

bool CIniFile::PutList(IniSection section, IniKey key, const QStringList& values) const
{
    return Store().Update([&](IniText& text) {
        text.RemoveSection(SettingName(section));
        for (qsizetype i = 0; i < values.size(); ++i)
            text.Set(SettingName(section), NumberedKey(key, i + 1), values[i]);
    });
}

bool CIniFile::PutStrings(IniSection section, const std::vector<std::pair<IniKey, QString>>& values) const
{
    return Store().Update([&](IniText& text) {
        for (const auto& [key, value] : values)
            text.Set(SettingName(section), SettingName(key), value);
    });
}

IniStore CIniFile::Store() const
{
    return IniStore(m_path.isEmpty() ? SettingsFolder() + Str::SettingsFileName.Text() : m_path);
}

QString GetCoverDirectory()
{
    return GetDirectory(IniKey::Cover);
}

QString GetDataDirectory()
{
    return GetDirectory(IniKey::Data);
}

QString GetProgramDirectory()
{
    return GetDirectory(IniKey::Program);
}

} // namespace kvx

using namespace kvx;

BOOL IsAnnotationVisibleByDefault()
{
    return g_IniFile.GetBool(IniSection::DefaultViewer, IniKey::AnnotationVisible, true);
}
