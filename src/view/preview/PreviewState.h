#pragma once

#include <kvxview/Types.h>

#include <QPointer>
#include <QStringList>

#include <cstdint>

namespace kvx {

class CPreviewDoc;

/// The decision word that the preview's entry points return.
namespace Decision {
inline constexpr std::uint32_t Send = 0x0001;
inline constexpr std::uint32_t ApplyToAll = 0x0100;
inline constexpr std::uint32_t PreviewRan = 0x0200;
/// What the mail form leaves in the high half of the application object's word.
inline constexpr std::uint32_t MapiTag = 0xABCD0000;
} // namespace Decision

/// The one preview that runs at a time. Reset at the start of each.
struct PreviewState {
    /// 2: the fax goes to several recipients; any other value: to one.
    std::uint16_t mode = 0;
    std::uint32_t decision = 0;
    bool mapiForm = false;
    /// Some page has been given a file of its own in the data directory.
    bool fileSetChanged = false;
    /// The files that the preview made in the data directory for the host to send.
    QStringList copies;
    QPointer<CPreviewDoc> document;
    /// The list that HandlePreviewFax was given, and the one built in its place at close.
    HGLOBAL hostList = 0;
    HGLOBAL rebuiltList = 0;

    [[nodiscard]] bool ToSeveral() const { return mode == 2; }
};

[[nodiscard]] PreviewState& GetPreviewState();

} // namespace kvx
