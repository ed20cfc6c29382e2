#include "view/toolbars/BarLayout.h"

#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "res/Strings.h"

#include <QList>
#include <QStringView>

namespace kvx {
namespace {

constexpr std::size_t NameWidth = 100;
constexpr std::size_t PointWidth = 16;
// A layout with more bars than this is not one that this program wrote.
constexpr std::uint32_t MaxBars = 1000;
constexpr std::uint32_t MaxButtons = 10000;

// A binary value is kept as its bytes in hexadecimal, "hex:01,00,00,00", so that a person can read and mend it.
const QString BinaryPrefix = QStringLiteral("hex:");

QString EncodeBinary(ByteSpan bytes)
{
    QString text = BinaryPrefix;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += ',';
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QChar('0'));
    }
    return text;
}

std::optional<Bytes> DecodeBinary(const QString& text)
{
    if (!text.startsWith(BinaryPrefix))
        return std::nullopt;
    const QStringView hex = QStringView(text).mid(BinaryPrefix.size()).trimmed();
    Bytes bytes;
    if (hex.isEmpty())
        return bytes;
    for (QStringView part : hex.split(',')) {
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

Bytes U32Bytes(std::uint32_t value)
{
    ByteWriter writer;
    writer.U32(value);
    return writer.Take();
}

QString EntrySection(const QString& section, std::uint32_t entry)
{
    return section + '\\' + Str::LayoutToolbar.Text() + QString::number(entry);
}

/// The values of one section of the stored layout, each checked as it is read.
class ValueReader {
public:
    ValueReader(const IniText& text, QString section) : m_text(text), m_section(std::move(section)) {}

    /// Nothing when the value is absent; a damaged value fails the reader.
    std::optional<Bytes> Binary(StringId name)
    {
        const std::optional<QString> value = m_text.Get(m_section, name.Text());
        if (!value)
            return std::nullopt;
        std::optional<Bytes> bytes = DecodeBinary(*value);
        if (!bytes)
            m_failed = true;
        return bytes;
    }

    /// An absent value counts as 0; one of another size is damage.
    std::uint32_t U32(StringId name)
    {
        const std::optional<Bytes> bytes = Binary(name);
        if (!bytes)
            return 0;
        if (bytes->size() != 4) {
            m_failed = true;
            return 0;
        }
        ByteReader reader(*bytes);
        return reader.U32();
    }

    bool Has(StringId name) const { return m_text.Get(m_section, name.Text()).has_value(); }
    void Fail() { m_failed = true; }
    [[nodiscard]] bool Ok() const { return !m_failed; }

private:
    const IniText& m_text;
    QString m_section;
    bool m_failed = false;
};

std::optional<BarRecord> ReadEntry(const IniText& text, const QString& section)
{
    ValueReader values(text, section);
    BarRecord bar;
    const std::uint32_t id = values.U32(Str::LayoutToolbarId);
    if (id < 1 || id > 0x7FFFFFFF)
        return std::nullopt;
    bar.id = static_cast<int>(id);
    if (const std::optional<Bytes> name = values.Binary(Str::LayoutName)) {
        ByteReader reader(*name);
        bar.name = reader.Text(std::min(name->size(), NameWidth - 1));
    }
    // A list must be exactly as long as its count says.
    const std::uint32_t idCount = values.U32(Str::LayoutNumIds);
    const Bytes ids = values.Binary(Str::LayoutIntIds).value_or(Bytes{});
    if (idCount > MaxButtons || ids.size() != std::size_t{idCount} * 4)
        return std::nullopt;
    ByteReader idReader(ids);
    for (std::uint32_t i = 0; i < idCount; ++i)
        bar.ids.push_back(idReader.U32());
    const std::uint32_t recordCount = values.U32(Str::LayoutNumCurData);
    bar.records = values.Binary(Str::LayoutCurData).value_or(Bytes{});
    if (recordCount > MaxButtons || bar.records.size() != std::size_t{recordCount} * ButtonRecordSize)
        return std::nullopt;
    bar.visible = values.U32(Str::LayoutVisible) != 0;
    const std::uint32_t dock = values.U32(Str::LayoutFloat);
    bar.dock = dock == 0 ? DockState::Floating : dock == 2 ? DockState::DockedNoPosition : DockState::Docked;
    bar.dockedTo = values.U32(Str::LayoutDockedTo);
    bar.readOnly = values.U32(Str::LayoutReadOnly) != 0;
    const std::uint32_t type = values.U32(Str::LayoutType);
    if (type > static_cast<std::uint32_t>(BarType::RegionType))
        return std::nullopt;
    bar.type = static_cast<BarType>(type);
    bar.fixedSize = values.U32(Str::LayoutHFixSize) == 1;
    bar.nonRemovable = values.U32(Str::LayoutNonRemovable) != 0;
    if (const std::optional<Bytes> point = values.Binary(Str::LayoutPoint)) {
        if (point->size() != PointWidth)
            return std::nullopt;
        ByteReader reader(*point);
        bar.point.left = reader.I32();
        bar.point.top = reader.I32();
        bar.point.right = reader.I32();
        bar.point.bottom = reader.I32();
    }
    if (!values.Ok())
        return std::nullopt;
    return bar;
}

void WriteEntry(IniText& text, const QString& section, const BarRecord& bar)
{
    auto put = [&](StringId name, ByteSpan bytes) { text.Set(section, name.Text(), EncodeBinary(bytes)); };
    auto putU32 = [&](StringId name, std::uint32_t value) { put(name, U32Bytes(value)); };
    putU32(Str::LayoutToolbarId, static_cast<std::uint32_t>(bar.id));
    ByteWriter name;
    name.Text(bar.name, NameWidth);
    put(Str::LayoutName, name.Data());
    putU32(Str::LayoutNumIds, static_cast<std::uint32_t>(bar.ids.size()));
    ByteWriter ids;
    for (const std::uint32_t id : bar.ids)
        ids.U32(id);
    put(Str::LayoutIntIds, ids.Data());
    putU32(Str::LayoutNumCurData, static_cast<std::uint32_t>(bar.records.size() / ButtonRecordSize));
    put(Str::LayoutCurData, ByteSpan(bar.records).first(bar.records.size() / ButtonRecordSize * ButtonRecordSize));
    putU32(Str::LayoutVisible, bar.visible);
    putU32(Str::LayoutFloat, static_cast<std::uint32_t>(bar.dock));
    putU32(Str::LayoutDockedTo, bar.dockedTo);
    putU32(Str::LayoutReadOnly, bar.readOnly);
    putU32(Str::LayoutType, static_cast<std::uint32_t>(bar.type));
    putU32(Str::LayoutHFixSize, bar.fixedSize);
    putU32(Str::LayoutNonRemovable, bar.nonRemovable);
    if (bar.dock != DockState::DockedNoPosition) {
        ByteWriter point;
        point.I32(bar.point.left);
        point.I32(bar.point.top);
        point.I32(bar.point.right);
        point.I32(bar.point.bottom);
        put(Str::LayoutPoint, point.Data());
    }
}

} // namespace

bool SaveBarLayout(const IniStore& store, const QString& section, const BarLayout& layout)
{
    return store.Update([&](IniText& text) {
        // The entries of an older, longer layout go too.
        ValueReader old(text, section);
        const std::uint32_t oldCount = std::min(old.U32(Str::LayoutNumToolbars), MaxBars);
        for (std::uint32_t entry = 0; entry < std::max<std::uint32_t>(oldCount, layout.bars.size()); ++entry)
            text.RemoveSection(EntrySection(section, entry));
        // The count is that of the entries written, so that the next load finds every one of them.
        text.Set(section, Str::LayoutNumToolbars.Text(),
                 EncodeBinary(U32Bytes(static_cast<std::uint32_t>(layout.bars.size()))));
        text.Set(section, Str::LayoutStyle.Text(), EncodeBinary(U32Bytes(layout.style)));
        text.Set(section, Str::LayoutVisible.Text(), EncodeBinary(U32Bytes(layout.visible)));
        for (std::size_t entry = 0; entry < layout.bars.size(); ++entry)
            WriteEntry(text, EntrySection(section, static_cast<std::uint32_t>(entry)), layout.bars[entry]);
    });
}

std::optional<BarLayout> LoadBarLayout(const IniStore& store, const QString& section)
{
    const IniText text = store.Load();
    ValueReader values(text, section);
    // Without a count there is no layout, and the frame makes its default bars.
    if (!values.Has(Str::LayoutNumToolbars))
        return std::nullopt;
    const std::uint32_t count = values.U32(Str::LayoutNumToolbars);
    BarLayout layout;
    if (values.Has(Str::LayoutStyle))
        layout.style = values.U32(Str::LayoutStyle);
    if (!values.Ok() || count > MaxBars)
        return std::nullopt;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        std::optional<BarRecord> bar = ReadEntry(text, EntrySection(section, entry));
        if (!bar)
            return std::nullopt;
        layout.bars.push_back(std::move(*bar));
    }
    return layout;
}

Bytes MakeButtonRecord(std::uint32_t command)
{
    ByteWriter writer;
    writer.U32(command);
    writer.U32(command);
    writer.Zeros(ButtonRecordSize - 8);
    return writer.Take();
}

std::uint32_t ButtonRecordText(const Bytes& records, std::size_t index)
{
    if ((index + 1) * ButtonRecordSize > records.size())
        return 0;
    ByteReader reader(ByteSpan(records).subspan(index * ButtonRecordSize + 4, 4));
    return reader.U32();
}

} // namespace kvx
