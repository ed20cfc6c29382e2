#pragma once

#include "platform/window/Message.h"

#include <QStringView>

#include <cstdint>

namespace kvx {

/// A message known by its name, which the module and a host agree on without sharing a header. It carries the host
/// message's two raw values: a handler turns them into what they stand for and checks them first.
using RegisteredMessage = Message<std::uintptr_t, std::intptr_t>;

/// Registered numbers start here, above every fixed message, and end with the last one.
inline constexpr std::uint32_t FirstRegisteredMessage = 0xC000;
inline constexpr std::uint32_t LastRegisteredMessage = 0xFFFF;

/// The message's number for `name`: the same for the same name, whatever its case, and a new one from 0xC000 on for
/// a name not seen before. An empty name, and a new one once 0xFFFF has been given out, get 0, which no window
/// answers. Any thread may register.
[[nodiscard]] RegisteredMessage RegisterMessage(QStringView name);

/// Whether `number` was given out by RegisterMessage.
[[nodiscard]] bool IsRegisteredMessage(std::uint32_t number);

} // namespace kvx
