#include "platform/print/SheetRecording.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/PainterSurface.h"

#include <QBitmap>
#include <QByteArray>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <utility>
#include <variant>

namespace kvx::print {
namespace {

constexpr double MillimetresPerInch = 25.4;
/// A fax page is mostly white, which the quickest level squeezes nearly as well as any.
constexpr int FastCompression = 1;
/// Without zlib's frame: the bytes never leave memory, so its checksum would only cost time.
constexpr int RawDeflate = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;

static_assert(SheetRecording::MaxPackedBytes == std::numeric_limits<uInt>::max(),
              "zlib counts its output in an unsigned int");

/// The rows of a one-bit picture, compressed: a fax page shrinks to a small part of its size.
/// Rows whose bytes are all set, the white rows between the lines of a page, are only marked, one bit each ahead of
/// the deflated rows: deflating them costs time that a mark does not, and about half of a page's rows are such.
class PackedRows {
public:
    /// Deflates the rows straight from where they are, with no copy of the page, into at most `limit` bytes.
    PackedRows(const std::uint8_t* (*row)(const void*, int), const void* source, CSize size, std::size_t limit)
        : m_size(size)
    {
        const auto rowBytes = static_cast<uInt>(RowBytes());
        z_stream stream{};
        if (deflateInit2(&stream, FastCompression, Z_DEFLATED, RawDeflate, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            return;
        const uLong bound = deflateBound(&stream, static_cast<uLong>(rowBytes) * size.cy);
        bool whole = false;
        try {
            const std::size_t marks = MarkBytes();
            const std::size_t most = std::min<std::size_t>({marks + bound, limit, SheetRecording::MaxPackedBytes});
            whole = marks <= most;
            if (whole) {
                m_bits.resize(static_cast<qsizetype>(most));
                std::fill_n(m_bits.data(), marks, '\0');
                stream.next_out = reinterpret_cast<Bytef*>(m_bits.data()) + marks;
                stream.avail_out = static_cast<uInt>(most - marks);
            }
            for (int y = 0; y < size.cy && whole; ++y) {
                const std::uint8_t* bits = row(source, y);
                if (IsBlank(bits, rowBytes)) {
                    m_bits[y / CHAR_BIT] = static_cast<char>(m_bits[y / CHAR_BIT] | Mark(y));
                    continue;
                }
                stream.next_in = const_cast<Bytef*>(bits);
                stream.avail_in = rowBytes;
                // A row that finds no room is not all taken, and the next one would overwrite what is left of it.
                whole = deflate(&stream, Z_NO_FLUSH) == Z_OK && stream.avail_in == 0;
            }
            whole = whole && deflate(&stream, Z_FINISH) == Z_STREAM_END;
        } catch (const std::bad_alloc&) {
            whole = false;
        }
        m_whole = whole;
        deflateEnd(&stream);
        // The buffer was made for the worst case, and a document keeps hundreds of them. A copy of just what it holds
        // comes from the heap; shrinking the big one in place would keep it in whole memory pages of its own.
        m_bits = whole ? QByteArray(m_bits.constData(), static_cast<qsizetype>(MarkBytes() + stream.total_out))
                       : QByteArray();
    }

    /// Whether the rows were all kept; a recording without them cannot print the page.
    [[nodiscard]] bool Whole() const { return m_whole; }

    /// Inflates the rows straight into where `row` says they go. False when not every row came out.
    template <typename RowOf>
    [[nodiscard]] bool Unpack(RowOf row) const
    {
        z_stream stream{};
        if (!m_whole || inflateInit2(&stream, RawDeflate) != Z_OK)
            return false;
        const auto rowBytes = static_cast<uInt>(RowBytes());
        const std::size_t marks = MarkBytes();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_bits.constData())) + marks;
        stream.avail_in = static_cast<uInt>(static_cast<std::size_t>(m_bits.size()) - marks);
        bool whole = true;
        bool ended = false;
        for (int y = 0; y < m_size.cy && whole; ++y) {
            std::uint8_t* bits = row(y);
            if ((m_bits[y / CHAR_BIT] & Mark(y)) != 0) {
                std::memset(bits, BlankByte, rowBytes);
                continue;
            }
            // A stream that ends before the last row leaves rows unwritten.
            if (ended)
                whole = false;
            stream.next_out = bits;
            stream.avail_out = rowBytes;
            const int status = inflate(&stream, Z_NO_FLUSH);
            ended = status == Z_STREAM_END;
            whole = whole && (status == Z_OK || ended) && stream.avail_out == 0;
        }
        if (whole && !ended) {
            // Every row is out, so all that may follow is the stream's end.
            Bytef spare = 0;
            stream.next_out = &spare;
            stream.avail_out = 1;
            whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 1;
        }
        inflateEnd(&stream);
        return whole;
    }

    [[nodiscard]] CSize Size() const { return m_size; }
    [[nodiscard]] std::size_t Bytes() const { return static_cast<std::size_t>(m_bits.size()); }

private:
    static constexpr std::uint8_t BlankByte = 0xFF;

    [[nodiscard]] int RowBytes() const { return (m_size.cx + 7) / 8; }
    [[nodiscard]] std::size_t MarkBytes() const
    {
        return (static_cast<std::size_t>(std::max(m_size.cy, 0)) + CHAR_BIT - 1) / CHAR_BIT;
    }
    [[nodiscard]] static char Mark(int y) { return static_cast<char>(1U << (y % CHAR_BIT)); }
    /// Whether every byte of the row is set: a row is all one byte when it equals itself shifted by one.
    [[nodiscard]] static bool IsBlank(const std::uint8_t* bits, std::size_t count)
    {
        return count == 0 || (bits[0] == BlankByte && std::memcmp(bits, bits + 1, count - 1) == 0);
    }

    CSize m_size;
    QByteArray m_bits;
    bool m_whole = false;
};

/// A bitmap as the recording keeps it: a one-bit one compressed, a colour one as it is.
class KeptBitmap {
public:
    KeptBitmap(const CBitmap& bitmap, std::size_t limit)
    {
        if (bitmap.IsMono())
            m_packed.emplace([](const void* source, int y) { return static_cast<const CBitmap*>(source)->Row(y); },
                             &bitmap, bitmap.Size(), limit);
        else
            m_colored = bitmap.Clone();
    }

    [[nodiscard]] bool Whole() const { return !m_packed || m_packed->Whole(); }

    /// The bitmap, a one-bit one decoded into `scratch`, which the next sheet uses again, so that each page costs
    /// no new memory. Empty when it cannot be decoded, so that no earlier page's pixels print in its place.
    [[nodiscard]] CBitmap Get(std::vector<std::uint8_t>& scratch) const
    {
        if (!m_packed)
            return m_colored.Clone();
        const CSize size = m_packed->Size();
        const int stride = (size.cx + 31) / 32 * 4;
        scratch.resize(static_cast<std::size_t>(stride) * size.cy);
        if (!m_packed->Unpack([&](int y) { return scratch.data() + static_cast<std::ptrdiff_t>(y) * stride; }))
            return {};
        return CBitmap::OverBits(static_cast<const std::uint8_t*>(scratch.data()), size, stride);
    }

    [[nodiscard]] std::size_t Bytes() const
    {
        return m_packed ? m_packed->Bytes() : static_cast<std::size_t>(m_colored.Stride()) * m_colored.Height();
    }

private:
    std::optional<PackedRows> m_packed;
    CBitmap m_colored;
};

/// A picture as the recording keeps it: a one-bit one compressed with its colours, any other as it is.
class KeptImage {
public:
    KeptImage(const QImage& image, std::size_t limit)
    {
        if (image.depth() == 1) {
            m_format = image.format();
            m_colors = image.colorTable();
            m_dotsPerMetre = {image.dotsPerMeterX(), image.dotsPerMeterY()};
            m_packed.emplace(
                [](const void* source, int y) { return static_cast<const QImage*>(source)->constScanLine(y); }, &image,
                CSize{image.width(), image.height()}, limit);
        } else {
            m_image = image;
        }
    }

    [[nodiscard]] bool Whole() const { return !m_packed || m_packed->Whole(); }

    /// The picture; null when it cannot be decoded.
    [[nodiscard]] QImage Get() const
    {
        if (!m_packed)
            return m_image;
        QImage image(m_packed->Size().cx, m_packed->Size().cy, m_format);
        if (image.isNull())
            return {};
        image.setColorTable(m_colors);
        image.setDotsPerMeterX(m_dotsPerMetre.cx);
        image.setDotsPerMeterY(m_dotsPerMetre.cy);
        if (!m_packed->Unpack([&image](int y) { return image.scanLine(y); }))
            return {};
        return image;
    }

    [[nodiscard]] std::size_t Bytes() const
    {
        return m_packed ? m_packed->Bytes() : static_cast<std::size_t>(m_image.sizeInBytes());
    }

private:
    std::optional<PackedRows> m_packed;
    QImage::Format m_format = QImage::Format_Invalid;
    QList<QRgb> m_colors;
    CSize m_dotsPerMetre{};
    QImage m_image;
};

struct FillRectCall {
    CRect rect;
    gdi::Ink ink;
};
struct FillShapeCall {
    gdi::Shape shape;
    gdi::Ink ink;
};
struct HairlineCall {
    QPolygonF line;
    PenStyle style;
    gdi::Ink ink;
    std::int64_t dashPhase;
};
struct GlyphsCall {
    QTransform toScaled;
    QGlyphRun run;
    QRgb color;
};
struct BlitCall {
    Mapping mapping;
    CRect target;
    CRect from;
    KeptBitmap source;
    RasterOp op;
};
struct PictureCall {
    Mapping mapping;
    CRect target;
    CRect from;
    KeptImage image;
};
/// What the sheet's painter drew, or a change of its state, between two calls of the surface.
struct PainterCall {
    SheetRecording::Play play;
    std::size_t bytes;
};

template <typename Item>
std::size_t BytesOf(const std::vector<Item>& items)
{
    return items.size() * sizeof(Item);
}

} // namespace

/// Records each call as the painter makes it, with the painter's state as it changes, so that a painter on the
/// printer is given the same calls in the same state and draws the same pixels.
class SheetPaintEngine final : public QPaintEngine {
public:
    explicit SheetPaintEngine(SheetRecording& sheet) : QPaintEngine(AllFeatures), m_sheet(sheet) {}

    bool begin(QPaintDevice*) override { return true; }

    /// What the painter starts with, which no change of state reports.
    void TakeState(const QPainter& painter)
    {
        m_state = {painter.pen(),       painter.brush(),       painter.brushOrigin(),
                   painter.font(),      painter.background(),  painter.backgroundMode(),
                   painter.transform(), painter.renderHints(), painter.compositionMode(),
                   painter.opacity()};
    }
    bool end() override { return true; }
    [[nodiscard]] Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_state.pen = state.pen();
        if (dirty & DirtyBrush)
            m_state.brush = state.brush();
        if (dirty & DirtyBrushOrigin)
            m_state.brushOrigin = state.brushOrigin();
        if (dirty & DirtyFont)
            m_state.font = state.font();
        if (dirty & DirtyBackground)
            m_state.background = state.backgroundBrush();
        if (dirty & DirtyBackgroundMode)
            m_state.backgroundMode = state.backgroundMode();
        if (dirty & DirtyTransform)
            m_state.transform = state.transform();
        if (dirty & DirtyHints)
            m_state.hints = state.renderHints();
        if (dirty & DirtyCompositionMode)
            m_state.composition = state.compositionMode();
        if (dirty & DirtyOpacity)
            m_state.opacity = state.opacity();
        Add([kept = m_state](QPainter& painter, const QTransform& base) { kept.Apply(painter, base); }, sizeof(State));

        // A clip is given in the coordinates of the transform that comes with it, so it follows the state.
        if (dirty & DirtyClipRegion)
            Add([region = state.clipRegion(), operation = state.clipOperation()](
                    QPainter& painter, const QTransform&) { painter.setClipRegion(region, operation); },
                sizeof(QRegion));
        if (dirty & DirtyClipPath)
            Add([path = state.clipPath(), operation = state.clipOperation()](
                    QPainter& painter, const QTransform&) { painter.setClipPath(path, operation); },
                sizeof(QPainterPath));
        if (dirty & DirtyClipEnabled)
            Add([enabled = state.isClipEnabled()](QPainter& painter,
                                                  const QTransform&) { painter.setClipping(enabled); },
                1);
    }

    void drawRects(const QRect* rects, int count) override { AddItems(rects, count, &QPainter::drawRects); }
    void drawRects(const QRectF* rects, int count) override { AddItems(rects, count, &QPainter::drawRects); }
    void drawLines(const QLine* lines, int count) override { AddItems(lines, count, &QPainter::drawLines); }
    void drawLines(const QLineF* lines, int count) override { AddItems(lines, count, &QPainter::drawLines); }
    void drawPoints(const QPoint* points, int count) override { AddItems(points, count, &QPainter::drawPoints); }
    void drawPoints(const QPointF* points, int count) override { AddItems(points, count, &QPainter::drawPoints); }
    void drawEllipse(const QRectF& rect) override
    {
        Add([rect](QPainter& painter, const QTransform&) { painter.drawEllipse(rect); }, sizeof rect);
    }
    void drawEllipse(const QRect& rect) override
    {
        Add([rect](QPainter& painter, const QTransform&) { painter.drawEllipse(rect); }, sizeof rect);
    }
    void drawPath(const QPainterPath& path) override
    {
        Add([path](QPainter& painter, const QTransform&) { painter.drawPath(path); },
            static_cast<std::size_t>(path.elementCount()) * sizeof(QPointF));
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        AddPolygon(std::vector<QPoint>(points, points + count), mode);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        AddPolygon(std::vector<QPointF>(points, points + count), mode);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& from) override
    {
        if (pixmap.depth() == 1) {
            // A bitmap draws in the pen's colour, so it becomes one again.
            Keep(pixmap.toImage(), [=, mask = pixmap.isQBitmap()](QPainter& painter, const QImage& image) {
                if (mask)
                    painter.drawPixmap(rect, QBitmap::fromImage(image), from);
                else
                    painter.drawPixmap(rect, QPixmap::fromImage(image), from);
            });
            return;
        }
        Add([=](QPainter& painter, const QTransform&) { painter.drawPixmap(rect, pixmap, from); },
            static_cast<std::size_t>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        Add([=](QPainter& painter, const QTransform&) { painter.drawTiledPixmap(rect, pixmap, offset); },
            static_cast<std::size_t>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& from, Qt::ImageConversionFlags flags) override
    {
        if (image.depth() == 1) {
            Keep(image, [=](QPainter& painter, const QImage& kept) { painter.drawImage(rect, kept, from, flags); });
            return;
        }
        Add([=](QPainter& painter, const QTransform&) { painter.drawImage(rect, image, from, flags); },
            static_cast<std::size_t>(image.sizeInBytes()));
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // Laid out again in the same font on a device of the same resolution, the text gets the same glyphs.
        Add(
            [origin, text = item.text(), font = item.font()](QPainter& painter, const QTransform&) {
                const QFont previous = painter.font();
                painter.setFont(font);
                painter.drawText(origin, text);
                painter.setFont(previous);
            },
            static_cast<std::size_t>(item.text().size()) * sizeof(QChar));
    }

private:
    struct State {
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QFont font;
        QBrush background;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        QTransform transform;
        QPainter::RenderHints hints;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        double opacity = 1.0;

        /// `base` is the replaying painter's own transform, under which the sheet's drawing is placed.
        void Apply(QPainter& painter, const QTransform& base) const
        {
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.setBrushOrigin(brushOrigin);
            painter.setFont(font);
            painter.setBackground(background);
            painter.setBackgroundMode(backgroundMode);
            painter.setTransform(transform * base);
            painter.setRenderHints(painter.renderHints(), false);
            painter.setRenderHints(hints, true);
            painter.setCompositionMode(composition);
            painter.setOpacity(opacity);
        }
    };

    void Add(SheetRecording::Play play, std::size_t bytes) { m_sheet.AddPainterCall(std::move(play), bytes); }

    /// Keeps a one-bit picture compressed, as the context's own bitmaps are, and decodes it only to draw it.
    template <typename Draw>
    void Keep(const QImage& image, Draw draw)
    {
        auto kept = std::make_shared<const KeptImage>(image, m_sheet.PackLimit());
        if (!kept->Whole())
            m_sheet.Fail();
        const std::size_t bytes = kept->Bytes();
        Add(
            [kept = std::move(kept), draw = std::move(draw)](QPainter& painter, const QTransform&) {
                const QImage image = kept->Get();
                if (!image.isNull())
                    draw(painter, image);
            },
            bytes);
    }

    template <typename Item>
    void AddItems(const Item* items, int count, void (QPainter::*draw)(const Item*, int))
    {
        std::vector<Item> kept(items, items + count);
        const std::size_t bytes = BytesOf(kept);
        Add([kept = std::move(kept), draw](
                QPainter& painter, const QTransform&) { (painter.*draw)(kept.data(), static_cast<int>(kept.size())); },
            bytes);
    }

    template <typename Point>
    void AddPolygon(std::vector<Point> points, PolygonDrawMode mode)
    {
        const std::size_t bytes = BytesOf(points);
        Add(
            [points = std::move(points), mode](QPainter& painter, const QTransform&) {
                const int count = static_cast<int>(points.size());
                switch (mode) {
                case PolylineMode:
                    painter.drawPolyline(points.data(), count);
                    break;
                case ConvexMode:
                    painter.drawConvexPolygon(points.data(), count);
                    break;
                case WindingMode:
                    painter.drawPolygon(points.data(), count, Qt::WindingFill);
                    break;
                case OddEvenMode:
                    painter.drawPolygon(points.data(), count, Qt::OddEvenFill);
                    break;
                }
            },
            bytes);
    }

    SheetRecording& m_sheet;
    State m_state;
};

struct SheetRecording::Call {
    CSize shift;
    QRegion clip;
    std::variant<FillRectCall, FillShapeCall, HairlineCall, GlyphsCall, BlitCall, PictureCall, PainterCall> what;
};

SheetPaintDevice::SheetPaintDevice(SheetRecording& sheet, CSize size, CSize pixelsPerInch)
    : m_engine(std::make_unique<SheetPaintEngine>(sheet)), m_size(size), m_pixelsPerInch(pixelsPerInch)
{
}

SheetPaintDevice::~SheetPaintDevice() = default;

SheetPaintEngine& SheetPaintDevice::Engine()
{
    return *m_engine;
}

QPaintEngine* SheetPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int SheetPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.cx;
    case PdmHeight:
        return m_size.cy;
    case PdmWidthMM:
        return static_cast<int>(m_size.cx * MillimetresPerInch / m_pixelsPerInch.cx);
    case PdmHeightMM:
        return static_cast<int>(m_size.cy * MillimetresPerInch / m_pixelsPerInch.cy);
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_pixelsPerInch.cx;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_pixelsPerInch.cy;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}

SheetRecording::SheetRecording(CSize size, CSize pixelsPerInch, std::size_t packLimit)
    : m_size(size), m_pixelsPerInch(pixelsPerInch), m_packLimit(packLimit)
{
}

SheetRecording::~SheetRecording()
{
    Close();
}

QPainter& SheetRecording::Painter()
{
    if (!m_painter.isActive()) {
        m_device = std::make_unique<SheetPaintDevice>(*this, m_size, m_pixelsPerInch);
        m_painter.begin(m_device.get());
        m_device->Engine().TakeState(m_painter);
    }
    return m_painter;
}

void SheetRecording::Close()
{
    if (m_painter.isActive())
        m_painter.end();
}

void SheetRecording::AddPainterCall(Play play, std::size_t bytes)
{
    Add({{}, {}, PainterCall{std::move(play), bytes}});
}

void SheetRecording::Add(Call call)
{
    if (m_failed)
        return;
    try {
        m_calls.push_back(std::move(call));
    } catch (const std::bad_alloc&) {
        Fail();
    }
}

void SheetRecording::Fail()
{
    m_failed = true;
    // What is kept can no longer print, and the memory may be what the rest of the job needs.
    std::vector<Call>().swap(m_calls);
}

void SheetRecording::Replay(QPainter& painter) const
{
    std::vector<std::uint8_t> scratch;
    Replay(painter, scratch);
}

void SheetRecording::Replay(QPainter& painter, std::vector<std::uint8_t>& scratch) const
{
    gdi::PainterSurface surface(painter);
    // What the sheet's painter changes holds for this sheet only.
    painter.save();
    const QTransform base = painter.transform();
    for (const Call& call : m_calls) {
        const gdi::Placement place{call.shift, call.clip};
        std::visit(
            [&](const auto& what) {
                using What = std::decay_t<decltype(what)>;
                if constexpr (std::is_same_v<What, FillRectCall>) {
                    surface.FillRect(place, what.rect, what.ink);
                } else if constexpr (std::is_same_v<What, FillShapeCall>) {
                    surface.FillShape(place, what.shape, what.ink);
                } else if constexpr (std::is_same_v<What, HairlineCall>) {
                    std::ignore = surface.Hairline(place, what.line, what.style, what.ink, what.dashPhase);
                } else if constexpr (std::is_same_v<What, GlyphsCall>) {
                    surface.Glyphs(place, what.toScaled, what.run, what.color);
                } else if constexpr (std::is_same_v<What, BlitCall>) {
                    const CBitmap source = what.source.Get(scratch);
                    if (!source.IsNull())
                        surface.Blit(place, {what.mapping, what.target, what.from}, source, what.op);
                } else if constexpr (std::is_same_v<What, PictureCall>) {
                    const QImage image = what.image.Get();
                    if (!image.isNull())
                        surface.Picture(place, {what.mapping, what.target, what.from}, image);
                } else {
                    what.play(painter, base);
                }
            },
            call.what);
    }
    painter.restore();
}

std::size_t SheetRecording::Bytes() const
{
    std::size_t bytes = 0;
    for (const Call& call : m_calls) {
        if (const auto* blit = std::get_if<BlitCall>(&call.what))
            bytes += blit->source.Bytes();
        else if (const auto* picture = std::get_if<PictureCall>(&call.what))
            bytes += picture->image.Bytes();
        else if (const auto* painted = std::get_if<PainterCall>(&call.what))
            bytes += painted->bytes;
        bytes += sizeof(Call);
    }
    return bytes;
}

RecordingSurface::RecordingSurface(SheetRecording* const& sheet, CSize size, CSize pixelsPerInch)
    : m_sheet(sheet), m_size(size), m_pixelsPerInch(pixelsPerInch)
{
}

void RecordingSurface::FillRect(const gdi::Placement& place, const CRect& rect, const gdi::Ink& ink)
{
    if (m_sheet)
        m_sheet->Add({place.shift, place.clip, FillRectCall{rect, ink}});
}

void RecordingSurface::FillShape(const gdi::Placement& place, const gdi::Shape& shape, const gdi::Ink& ink)
{
    if (m_sheet)
        m_sheet->Add({place.shift, place.clip, FillShapeCall{shape, ink}});
}

std::int64_t RecordingSurface::Hairline(const gdi::Placement& place, const QPolygonF& line, PenStyle style,
                                        const gdi::Ink& ink, std::int64_t dashPhase)
{
    if (m_sheet)
        m_sheet->Add({place.shift, place.clip, HairlineCall{line, style, ink, dashPhase}});
    return gdi::PainterSurface::PhaseAfter(line, dashPhase);
}

void RecordingSurface::Glyphs(const gdi::Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color)
{
    if (m_sheet)
        m_sheet->Add({place.shift, place.clip, GlyphsCall{toScaled, run, color}});
}

void RecordingSurface::Blit(const gdi::Placement& place, const gdi::Stretch& stretch, const CBitmap& source,
                            RasterOp op)
{
    if (!m_sheet)
        return;
    try {
        KeptBitmap kept(source, m_sheet->PackLimit());
        if (!kept.Whole())
            return m_sheet->Fail();
        m_sheet->Add(
            {place.shift, place.clip, BlitCall{stretch.mapping, stretch.target, stretch.from, std::move(kept), op}});
    } catch (const std::bad_alloc&) {
        m_sheet->Fail();
    }
}

void RecordingSurface::Picture(const gdi::Placement& place, const gdi::Stretch& stretch, const QImage& image)
{
    if (!m_sheet)
        return;
    try {
        KeptImage kept(image, m_sheet->PackLimit());
        if (!kept.Whole())
            return m_sheet->Fail();
        m_sheet->Add(
            {place.shift, place.clip, PictureCall{stretch.mapping, stretch.target, stretch.from, std::move(kept)}});
    } catch (const std::bad_alloc&) {
        m_sheet->Fail();
    }
}

} // namespace kvx::print
