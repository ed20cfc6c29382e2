#pragma once

#include "platform/window/Command.h"

#include <QIcon>
#include <QWidget>

namespace kvx {

/// One pane of the status bar: an optional marker, then a line of text that is never cut off.
class CStatusPane : public QWidget {
    Q_OBJECT

public:
    /// `id` gives the pane its tip and its prompt. The pane is as wide as the widest of `samples`, the texts
    /// that it must show in full.
    CStatusPane(CommandId id, QStringList samples, Qt::Alignment alignment, QWidget* parent);

    [[nodiscard]] const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    /// Shown left of the text.
    void SetMarker(const QIcon& marker);
    /// Whether the text is drawn in the disabled colour, as an indicator that is off.
    void SetDimmed(bool dimmed);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] int MarkerSide() const;

    QStringList m_samples;
    QString m_text;
    QIcon m_marker;
    Qt::Alignment m_alignment;
    bool m_dimmed = false;
};

} // namespace kvx
