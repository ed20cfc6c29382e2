#include "print/PrintNotifier.h"

#include "platform/window/Messaging.h"

namespace kvx {

CPrintNotifier::CPrintNotifier(QWidget* window) : m_window(window), m_open(std::make_shared<std::atomic<bool>>(true)) {}

void CPrintNotifier::Open(QWidget* window)
{
    // A new gate, so that a close of the old one still holds for what was posted through it.
    m_window = window;
    m_open = std::make_shared<std::atomic<bool>>(true);
}

void CPrintNotifier::Post(std::uint32_t code, std::uint32_t value) const
{
    if (!*m_open || !m_window)
        return;
    PostCall(m_window, [window = m_window, open = m_open, code, value] {
        if (*open)
            SendMessage(window.data(), WM_PRINTNOTIFY, code, value);
    });
}

void CPrintNotifier::Close()
{
    *m_open = false;
}

} // namespace kvx
