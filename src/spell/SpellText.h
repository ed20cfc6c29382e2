#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/TextLayout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace kvx {

/// The text of the widget that a spelling check walks: the built text control of a text box, or one of the Qt editors
/// that a host or the recognised-text view hands over. Positions count one per UTF-16 unit of Text(), so a paragraph
/// break or a CR, LF or TAB is one position and a character outside the basic plane is two.
class ISpellText {
public:
    virtual ~ISpellText() = default;

    /// Null once the widget is gone; then the text is empty and nothing else has an effect.
    [[nodiscard]] virtual QWidget* Widget() const = 0;
    [[nodiscard]] virtual QString Text() const = 0;
    [[nodiscard]] virtual TextRange Selection() const = 0;
    /// Selects without scrolling, and the selection stays shown while the spelling dialog has the focus.
    virtual void Select(TextRange range) = 0;
    /// Puts `text` in place of the selection, which then covers it.
    virtual void ReplaceSelection(const QString& text) = 0;

    /// Where the widget is on the screen, in device-independent pixels.
    [[nodiscard]] CRect ScreenRect() const;
};

/// The adapter for `widget` when it names a live widget of this application, checked before it is looked at; null
/// otherwise. A widget that is none of the known editors gives an empty text that takes no changes.
[[nodiscard]] std::unique_ptr<ISpellText> SpellTextOf(QWidget* widget);

} // namespace kvx
