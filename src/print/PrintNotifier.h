#pragma once

#include "platform/window/Message.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

namespace kvx {

/// The course of a print job, to the window that waits for it: a PrintNotify code and the page's number or 0.
inline constexpr Message<std::uint32_t, std::uint32_t> WM_PRINTNOTIFY{HostMessage::PrintNotify};

/// Posts WM_PRINTNOTIFY to one window, from any thread, until it is closed: a window and a gate. Closing drops what
/// was posted and has not been delivered yet, and all that is posted afterwards, so that a window that has stopped
/// listening hears nothing more of the job.
class CPrintNotifier {
public:
    /// Made on the user-interface thread, as is every change of window. `window` may be null: then nothing is posted.
    explicit CPrintNotifier(QWidget* window = nullptr);

    /// Opens the gate again, for `window`.
    void Open(QWidget* window);
    [[nodiscard]] QWidget* Window() const { return m_window.data(); }

    void Post(std::uint32_t code, std::uint32_t value = 0) const;
    void Close();

private:
    QPointer<QWidget> m_window;
    std::shared_ptr<std::atomic<bool>> m_open;
};

} // namespace kvx
