#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace kvx {

class CHeaderFieldItem;

/// The in-place editor of a header field grid. It opens empty over a field's value, and any press elsewhere in the
/// application, a menu or a window's frame ends the edit as Escape does: the typed text is kept. Enter and Escape
/// hand the focus back to the grid, and losing the focus, however it comes, ends the edit.
class CHeaderFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    /// Told of the text when an edit ends.
    using EndHandler = std::function<void(CHeaderFieldItem& field, const QString& text)>;

    /// `grid` receives the focus when an edit ends.
    CHeaderFieldEdit(QWidget& grid, EndHandler onEnd);
    ~CHeaderFieldEdit() override;

    /// Starts editing `field` in `geometry`, in the grid's Qt coordinates. Any other grid's open edit ends first.
    void Open(CHeaderFieldItem& field, const QRect& geometry, const QFont& font);
    /// Ends the edit as Escape does.
    void End();
    /// Ends the edit without telling anyone; for a grid that is going away.
    void Abandon();

    /// While an edit is open.
    [[nodiscard]] bool IsActive() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish();
    /// Whether `widget` is this editor or belongs to it, as its context menu does.
    [[nodiscard]] bool IsOwn(const QWidget* widget) const;

    QWidget& m_grid;
    EndHandler m_onEnd;
    CHeaderFieldItem* m_field = nullptr;
    bool m_active = false;

    /// One edit at a time in the whole module.
    static QPointer<CHeaderFieldEdit> s_open;
};

} // namespace kvx
