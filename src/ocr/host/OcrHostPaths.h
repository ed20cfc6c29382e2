#pragma once

#include <QString>

#include <optional>

namespace kvx {

/// The name of every output and stored result of a host's recognition, without an extension: the first page file's
/// path less its extension or, when `folder` is not empty, the folder and that file's name less one more extension;
/// then its last character becomes "0". "\" and "/" both separate names; the folder is joined with "/".
/// /fax/FX000123.FXS gives /fax/FX000120, and /out/FX000120 with the folder /out. Nothing when no name is left to
/// make it of.
[[nodiscard]] std::optional<QString> OcrOutputBase(const QString& firstPath, const QString& folder);

/// The file that a host's recognition saves, and the format that it is saved in.
struct OcrOutputFile {
    QString path;
    int formatCode = 0;
};

/// A code below the first output format, and every run for the viewer, give ASCII text; a code without an extension
/// gives it in ".txt".
[[nodiscard]] OcrOutputFile MakeOcrOutputFile(const QString& base, int formatCode, bool view);

/// What is stored at an output base from an earlier run.
enum class StoredOcrResult {
    None = 0,
    ResultFile = 2, ///< ".ocr", a result file of recognition
    OtherFile = 3,  ///< ".ocr" of another kind
    Text = 4,       ///< ".txt"
    RichText = 5,   ///< ".rtf"
};

/// The kinds that can be asked for: a ".ocr" file, and text in either format.
enum class StoredOcrKind { Ocr = 1, Text = 4, RichText = 5 };

/// Looks for the stored file of `kind` at `base`, in any case of its name.
[[nodiscard]] StoredOcrResult FindOcrResultFile(const QString& base, StoredOcrKind kind);

/// The path under which the file of that kind is found, or, when there is none, the one it would have.
[[nodiscard]] QString StoredOcrPath(const QString& base, StoredOcrKind kind);

} // namespace kvx
