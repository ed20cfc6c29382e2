#pragma once

#include <kvxview/Export.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvx {

/// The commands in the module's menus that only a host can answer (see CWinApp::AnswerCommand). They stay disabled
/// until it does.
namespace HostCommand {
/// "&About", in the Help menu of every frame.
inline constexpr std::uint32_t About = 57664;
/// "&Kelvox Help Topics", the host's own help, in the Help menu.
inline constexpr std::uint32_t HelpTopics = 42004;
/// The host's own help too, for a host that binds it to a key; no menu of the module shows it.
inline constexpr std::uint32_t HelpFinder = 40003;
/// Posted to the viewer's frame after every recognition from the viewer, once its text has gone where the settings
/// say; the module itself does nothing with it.
inline constexpr std::uint32_t OcrFinished = 35006;
} // namespace HostCommand

/// The host's application object. A host makes exactly one, after its QApplication and before `InitJNView`, and
/// destroys it before the QApplication. That closes whatever windows the module still has, without asking the user.
class KVX_API CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    /// Names the host's main window, which stays the host's. While there is none, the next frame that the module
    /// opens takes its place.
    void SetMainWindow(QWidget* window);
    /// The main window; null once it has been destroyed.
    [[nodiscard]] QWidget* GetMainWindow() const;

    /// Has `handler` run, on the user-interface thread, for a command that none of the module's windows handles,
    /// which also enables it. A later handler for the same command takes the place of the earlier one; an empty one is
    /// ignored.
    void AnswerCommand(std::uint32_t command, std::function<void()> handler);

    /// Told of every file that the user opens or saves under a new name, for a host that lists recent files. Does
    /// nothing unless a host overrides it.
    virtual void AddToRecentFileList(const QString& path);

    /// Where `MAPIPreviewFax` leaves the user's decision when its window closes: 0xABCD0000 | the decision word.
    std::uint32_t m_nNumPreviewPages = 0;

private:
    struct Private;
    const std::unique_ptr<Private> m_private;
};

} // namespace kvx
