#pragma once

#include <kvxview/Export.h>

#include <QEvent>

#include <cstdint>

namespace kvx {

/// The numbers of the messages that the module addresses to a host's windows.
namespace HostMessage {
/// A command; `wParam` is its id. The embedded viewer reports a double click so.
inline constexpr std::uint32_t Command = 0x0111;
/// A right-button press in the embedded viewer. `wParam` holds the HostKey bits; `lParam` holds the point, in device
/// pixels of the window that was pressed: x in the low 16 bits and y in the next 16.
inline constexpr std::uint32_t RightButtonDown = 0x0204;
/// The course of a print job, always posted. `wParam` is a PrintNotify code; `lParam` is the page's number, counted
/// from 1, in its low 16 bits after PrintNotify::PagePrinted, and 0 otherwise.
inline constexpr std::uint32_t PrintNotify = 0x0464;
} // namespace HostMessage

/// The codes of HostMessage::PrintNotify.
namespace PrintNotify {
/// A page has been printed; more may follow.
inline constexpr std::uint32_t PagePrinted = 1;
/// The job printed every page: the last message of a job.
inline constexpr std::uint32_t Done = 2;
/// The job failed, or was cancelled or stopped: the last message of a job.
inline constexpr std::uint32_t Failed = 3;
} // namespace PrintNotify

/// The buttons and keys that were down when a mouse message arose.
namespace HostKey {
inline constexpr std::uint32_t LeftButton = 0x01;
inline constexpr std::uint32_t RightButton = 0x02;
inline constexpr std::uint32_t Shift = 0x04;
inline constexpr std::uint32_t Control = 0x08;
} // namespace HostKey

/// The number of the message called `name` (UTF-8), which the module answers in its windows: "SpellCheckMsg" is one.
/// The same name always gives the same number, from 0xC000 on; null gives 0. A host sends the message as a
/// CHostMessageEvent to the module's window; a number that was never registered is ignored there.
[[nodiscard]] KVX_API std::uint32_t RegisterWindowMessage(const char* name);

/// The one event by which a message reaches a host's widget, always on the user-interface thread:
///
///     void customEvent(QEvent* event) override
///     {
///         if (const auto* message = kvx::CHostMessageEvent::From(event))
///             Handle(message->message, message->wParam, message->lParam);
///     }
///
/// The module sends each one and waits for the widget to handle it, or posts it, as it does HostMessage::PrintNotify;
/// the event is gone when the handler returns, so a host keeps its values, not the event.
class KVX_API CHostMessageEvent : public QEvent {
public:
    CHostMessageEvent(std::uint32_t number, std::uintptr_t first, std::intptr_t second);

    /// `event` as a message, or null when it is any other event.
    [[nodiscard]] static const CHostMessageEvent* From(const QEvent* event);

    const std::uint32_t message;
    const std::uintptr_t wParam;
    const std::intptr_t lParam;
};

} // namespace kvx
