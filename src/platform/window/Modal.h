#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace kvx {

/// Runs any dialog modally and returns its result code. It ends a drag in progress, suspends the wait cursor, and
/// cancels the dialog if its owner is deleted meanwhile, so that dialogs can live on the stack.
int RunModalDialog(QDialog& dialog);

/// Keeps the user from working in a host's window, or closing it, for as long as it lives.
class [[nodiscard]] CWindowDisabler : QObject {
public:
    /// `window` may be null. One that was disabled before stays so afterwards.
    explicit CWindowDisabler(QWidget* window);
    ~CWindowDisabler() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> m_window;
};

} // namespace kvx
