#include "platform/docview/Application.h"

#include "platform/docview/DocTemplate.h"
#include "platform/window/CmdTarget.h"
#include "platform/window/Messaging.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace kvx {
namespace {

/// What the module keeps in the application object.
struct AppState {
    CWinApp* app = nullptr;
    QPointer<QWidget> mainWindow;
    CCmdTarget commands;
    std::vector<std::unique_ptr<CDocTemplate>> templates;
    std::vector<std::pair<const void*, std::function<void()>>> shutdownHooks;
};

AppState* current = nullptr;

} // namespace

struct __attribute__((visibility("hidden"))) CWinApp::Private {
    AppState state;
};

CWinApp::CWinApp() : m_private(std::make_unique<Private>())
{
    if (current)
        qFatal("A process may have only one kvx::CWinApp");
    current = &m_private->state;
    current->app = this;
}

CWinApp::~CWinApp()
{
    // A service may still have a worker that waits for an answer of the user; it is stopped before any window goes.
    for (auto& [owner, hook] : std::exchange(current->shutdownHooks, {}))
        hook();
    // A closing document may look up any template, so none goes before all documents and their windows have.
    for (const auto& docTemplate : current->templates)
        docTemplate->CloseAllDocuments();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current = nullptr;
}

void CWinApp::SetMainWindow(QWidget* window)
{
    m_private->state.mainWindow = window;
}

QWidget* CWinApp::GetMainWindow() const
{
    QWidget* window = m_private->state.mainWindow;
    return IsWindow(window) ? window : nullptr;
}

void CWinApp::AnswerCommand(std::uint32_t command, std::function<void()> handler)
{
    // An empty handler would throw when the command comes.
    if (handler)
        m_private->state.commands.MapCommand(CommandId(command), std::move(handler));
}

void CWinApp::AddToRecentFileList(const QString&) {}

CWinApp* GetApp()
{
    return current ? current->app : nullptr;
}

CCmdTarget* GetAppCommandTarget()
{
    return current ? &current->commands : nullptr;
}

void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    Q_ASSERT(current);
    current->templates.push_back(std::move(docTemplate));
}

void SetShutdownHook(const void* owner, std::function<void()> hook)
{
    if (!current)
        return;
    auto& hooks = current->shutdownHooks;
    const auto found =
        std::find_if(hooks.begin(), hooks.end(), [owner](const auto& entry) { return entry.first == owner; });
    if (found != hooks.end())
        found->second = std::move(hook);
    else
        hooks.emplace_back(owner, std::move(hook));
}

std::span<const std::unique_ptr<CDocTemplate>> GetDocTemplates()
{
    if (!current)
        return {};
    return current->templates;
}

} // namespace kvx
