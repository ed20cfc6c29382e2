#pragma once

#include "platform/imaging/Picture.h"

#include <QCache>

#include <mutex>
#include <optional>

namespace kvx {

/// The module's way to graphics: every installed picture format, PCX, and the first page of a DCX or native fax file.
///
/// While it is connected it remembers what it has decoded, so that objects that show the same picture share its
/// pixels. It reads pictures without a connection too, and on any thread.
class CImagingLink {
public:
    /// The first Open() starts the connection, and the Close() that matches it ends it.
    void Open();
    void Close();
    [[nodiscard]] bool IsConnected() const;

    /// Descriptions and patterns for a file dialog, as SplitFilterString() takes them. The first entry has every
    /// format; the others have one each, and their patterns are in capitals.
    [[nodiscard]] static QString GetFileFilter();

    /// Decodes the bytes of a graphic file.
    [[nodiscard]] Picture OpenImage(ByteSpan bytes);

private:
    mutable std::mutex m_mutex;
    int m_count = 0;
    QCache<QByteArray, Picture> m_decoded{MaxPictureBytes}; ///< By the file's bytes, so it is never out of date.
};

extern CImagingLink g_ImagingLink;

/// The bytes of a regular file that is not too large to be a graphic.
[[nodiscard]] std::optional<Bytes> ReadGraphicFile(const QString& path);

} // namespace kvx
