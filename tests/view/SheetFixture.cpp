/*
 * Gives the property sheet tests their helpers: one queues the answer to a sheet, another reads
 * its tabs, and two more turn the layer into a picture or send it through its records and back, to
 * check what a sheet changed.
 */
#include "tests/view/SheetFixture.h"

#include "annot/records/RecordReader.h"
#include "annot/records/RecordWriter.h"
#include "platform/gdi/DC.h"
#include "tests/support/Dialogs.h"

#include <QTabWidget>

namespace kvx::test {

void SheetFixture::ExpectSheet(std::function<void(CObjPropSheet&)> use)
{
    ExpectDialog<CObjPropSheet>(std::move(use));
}

QStringList SheetFixture::Tabs(const CObjPropSheet& sheet)
{
    QStringList titles;
    const auto* tabs = sheet.findChild<QTabWidget*>();
    for (int index = 0; index < tabs->count(); ++index)
        titles << tabs->tabText(index);
    return titles;
}

QImage SheetFixture::Drawn() const
{
    QImage image(PageSize.cx, PageSize.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image, image.rect());
    layer.Draw(dc, {0, 0, PageSize.cx, PageSize.cy}, nullptr, {.output = true});
    return image;
}

CAnnotList SheetFixture::Reloaded() const
{
    const std::optional<Bytes> bytes = WriteRecords(layer);
    EXPECT_TRUE(bytes.has_value());
    CAnnotList list;
    const RecordBlock block{.bytes = bytes.value_or(Bytes{}), .count = layer.GetCount()};
    EXPECT_TRUE(RecordReader(block).LoadAll(list));
    // Objects read from records are not yet tied to a document, so the list gets this fixture and
    // passes it on to them. The const_cast is needed because this method is const.
    list.SetDocument(const_cast<SheetFixture*>(this));
    list.PropagateDocument();
    return list;
}

void SheetFixture::WithPageDC(const std::function<void(CDC&)>& use)
{
    CDC dc;
    use(dc);
}

} // namespace kvx::test
