#pragma once

#include <QWidget>

class QTextBrowser;

namespace kvx {

/// The user guide, in a window of its own beside the frame that opened it.
class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    /// Brings the guide of `frame` to the front, opening it first if need be.
    static CHelpWindow& Show(QWidget& frame);
    /// Show, with the chapter of that heading at the top of the window when the guide has it.
    static CHelpWindow& ShowChapter(QWidget& frame, const QString& heading);

    [[nodiscard]] QTextBrowser& Browser() const { return *m_browser; }

private:
    explicit CHelpWindow(QWidget& frame);

    QTextBrowser* m_browser;
};

} // namespace kvx
