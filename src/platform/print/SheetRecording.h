#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Surface.h"

#include <QPaintDevice>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvx::print {

class SheetRecording;
class SheetPaintEngine;

/// The device of a sheet's painter: it reports the sheet's size and resolution, so that fonts in points get their
/// size, and its engine records what it is given.
class SheetPaintDevice final : public QPaintDevice {
public:
    SheetPaintDevice(SheetRecording& sheet, CSize size, CSize pixelsPerInch);
    ~SheetPaintDevice() override;

    [[nodiscard]] QPaintEngine* paintEngine() const override;
    [[nodiscard]] SheetPaintEngine& Engine();

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<SheetPaintEngine> m_engine;
    CSize m_size;
    CSize m_pixelsPerInch;
};

/// The drawing of one printed sheet, kept until the document goes to the printer: every call that reached the
/// device context's surface, with its placement, and in between what was drawn with the sheet's own painter.
/// One-bit images are kept compressed.
class SheetRecording {
public:
    /// The most that zlib can give one compressed bitmap.
    static constexpr std::size_t MaxPackedBytes = 0xFFFF'FFFFU;

    /// `packLimit` bounds what one compressed bitmap may take; one that does not fit fails the sheet.
    SheetRecording(CSize size, CSize pixelsPerInch, std::size_t packLimit = MaxPackedBytes);
    SheetRecording(const SheetRecording&) = delete;
    SheetRecording& operator=(const SheetRecording&) = delete;
    ~SheetRecording();

    /// The painter on the sheet, begun at the first call. What it draws falls in order between the surface's calls.
    [[nodiscard]] QPainter& Painter();
    /// Ends the painter, whose drawing is then complete.
    void Close();

    /// Draws the sheet with `painter`, which is in the device pixels of a device of the same resolution.
    void Replay(QPainter& painter) const;
    /// The same, decoding bitmaps into `scratch`, which serves again for the next sheet.
    void Replay(QPainter& painter, std::vector<std::uint8_t>& scratch) const;
    /// What the recording holds, roughly, in bytes.
    [[nodiscard]] std::size_t Bytes() const;
    /// Whether something drawn could not be kept (a bitmap that would not compress, or memory ran out): the sheet
    /// then cannot print as it was drawn, and holds nothing more.
    [[nodiscard]] bool Failed() const { return m_failed; }
    void Fail();
    [[nodiscard]] std::size_t PackLimit() const { return m_packLimit; }

    struct Call;

    /// Draws with the replaying painter, whose own transform at the start of the sheet is given.
    using Play = std::function<void(QPainter&, const QTransform&)>;
    /// What the painter's engine was given, to be given again to a painter on the printer; `bytes` is what it holds.
    void AddPainterCall(Play play, std::size_t bytes);

private:
    friend class RecordingSurface;

    void Add(Call call);

    CSize m_size;
    CSize m_pixelsPerInch;
    std::size_t m_packLimit;
    bool m_failed = false;
    std::vector<Call> m_calls;
    std::unique_ptr<SheetPaintDevice> m_device;
    QPainter m_painter;
};

/// The surface of a printer's device context: records into the open sheet, and drops what it is given between sheets.
/// Like any printer it cannot be read.
class RecordingSurface final : public gdi::Surface {
public:
    /// `sheet` is the open sheet or null, as its owner changes it.
    RecordingSurface(SheetRecording* const& sheet, CSize size, CSize pixelsPerInch);

    [[nodiscard]] CSize Size() const override { return m_size; }
    [[nodiscard]] bool IsPrinter() const override { return true; }
    [[nodiscard]] CSize PixelsPerInch() const override { return m_pixelsPerInch; }

    void FillRect(const gdi::Placement& place, const CRect& rect, const gdi::Ink& ink) override;
    void FillShape(const gdi::Placement& place, const gdi::Shape& shape, const gdi::Ink& ink) override;
    std::int64_t Hairline(const gdi::Placement& place, const QPolygonF& line, PenStyle style, const gdi::Ink& ink,
                          std::int64_t dashPhase) override;
    void Glyphs(const gdi::Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color) override;
    void Blit(const gdi::Placement& place, const gdi::Stretch& stretch, const CBitmap& source, RasterOp op) override;
    void Picture(const gdi::Placement& place, const gdi::Stretch& stretch, const QImage& image) override;
    [[nodiscard]] QImage Read(const CRect&) const override { return {}; }

private:
    SheetRecording* const& m_sheet;
    CSize m_size;
    CSize m_pixelsPerInch;
};

} // namespace kvx::print
