#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace kvxspell {

/// What a dictionary descriptor (.SPL) names: the language code and the Hunspell dictionary.
struct Descriptor {
    std::int32_t language = 0;
    /// The Hunspell name, such as en_GB, without a folder.
    QString dictionary;
};

/// Reads a descriptor's bytes: Windows-1252 lines, "KVXSPELL 1" first, then "Language=" a code 0-37 and
/// "Dictionary=" a name. Nothing for anything else.
[[nodiscard]] std::optional<Descriptor> ParseDescriptor(const QByteArray& bytes);

/// Where the .aff and .dic of a descriptor lie: beside it, else in the system's Hunspell folder. Empty when either
/// is missing; else the common path without the extension.
[[nodiscard]] QByteArray FindHunspellFiles(const QByteArray& descriptorPath, const QString& dictionary);

/// 0 for a usable descriptor, 1 when it or a Hunspell file is missing, 12 when the file is no descriptor.
[[nodiscard]] std::int32_t VerifyDescriptor(const QByteArray& path, Descriptor* descriptor, QByteArray* hunspellBase);

} // namespace kvxspell
