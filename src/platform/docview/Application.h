#pragma once

#include <kvxview/Application.h>

#include <memory>
#include <span>

namespace kvx {

class CCmdTarget;
class CDocTemplate;

/// The host's application object; null while there is none.
[[nodiscard]] CWinApp* GetApp();

/// The last stop of every command route; null while there is no application object.
[[nodiscard]] CCmdTarget* GetAppCommandTarget();

/// Appends a template to those of the application object, which must exist and which owns it from now on.
void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);

/// The application's templates in the order in which they were added; none while there is no application object.
[[nodiscard]] std::span<const std::unique_ptr<CDocTemplate>> GetDocTemplates();

} // namespace kvx
