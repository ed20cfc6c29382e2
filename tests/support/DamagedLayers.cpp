#include "tests/support/DamagedLayers.h"

#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"

namespace kvx::test {

FaxPage BoxedPage(bool damaged)
{
    CAnnotList layer;
    for (int box = 0; box < 3; ++box)
        layer.Emplace<CBox>(CRect{100 + 100 * box, 100, 180 + 100 * box, 180}, nullptr, LineCode::Single,
                            Border::Square, Shade::Black);
    FaxPage page{.pixels = PagePixels()};
    page.recordCount = 3;
    page.records = RecordsOf(layer);
    if (damaged) {
        const std::size_t second = page.records.size() / 3;
        page.records[second] = 0xFF; // Its length,
        page.records[second + 1] = 0xFF;
        page.records[second + 6] = 99; // and a type that no object has, whose data are passed over by that length.
    }
    return page;
}

} // namespace kvx::test
