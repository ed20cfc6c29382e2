#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kvx {

class CDocTemplate;

/// Asks for the name to save under, starting from `name`, and for leave to overwrite a file that has it. Offers the
/// template's file type, if there is a template, and all files. Nothing means cancelled.
[[nodiscard]] std::optional<QString> DoPromptFileName(const QString& name, const QString& title,
                                                      const CDocTemplate* docTemplate, QWidget* parent);

} // namespace kvx
