#pragma once

namespace kvx {

/// Shows the wait cursor while it lives. Does nothing without a display or on a worker thread.
class [[nodiscard]] CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_shown;
};

} // namespace kvx
