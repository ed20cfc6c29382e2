#pragma once

#include <kvxview/Application.h>

#include <functional>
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

/// Has `hook` run first when the application object is destroyed, while the user-interface thread still serves
/// workers, so that a service can stop what still runs and free what it holds. One hook per `owner`: a later one takes
/// the earlier one's place. Nothing happens while there is no application object.
void SetShutdownHook(const void* owner, std::function<void()> hook);

/// The application's templates in the order in which they were added; none while there is no application object.
[[nodiscard]] std::span<const std::unique_ptr<CDocTemplate>> GetDocTemplates();

} // namespace kvx
