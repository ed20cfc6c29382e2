/*
 * Checks that drawing, hit-testing, saving and loading a layer grow about in line with its number
 * of objects. Each benchmark times the same work on a large and a small layer from
 * ScatteredShapes(). Linear work gives a ratio near 10 and quadratic work near 100, so a bound of
 * 12 catches growth that is clearly worse than linear.
 */
#include "annot/records/RecordReader.h"
#include "annot/records/RecordWriter.h"
#include "annot/text/TextBox.h"
#include "bench/Bench.h"
#include "platform/gdi/DC.h"
#include "tests/annot/Shapes.h"

#include <string>

namespace kvx {
namespace {

constexpr CSize Page{1728, 2175};

/// Small shapes of every simple kind and text boxes, some of them grouped, spread over the page.
CAnnotList ScatteredShapes(int count)
{
    // Must match the number of shapes added below. The division rounds down: 10,000 gives 1,666
    // places and 9,996 shapes.
    constexpr int ObjectsPerPlace = 6;
    CAnnotList layer;
    for (int place = 0; place < count / ObjectsPerPlace; ++place) {
        // The remainders scatter the places yet keep each 80 by 50 shape on the page. Place 5
        // gives x = 20 + 1655 % 1608 = 67 and y = 20 + 3785 % 2055 = 1750.
        const CPoint at{20 + place * 331 % (Page.cx - 120), 20 + place * 757 % (Page.cy - 120)};
        const CRect rect = CRect::FromSize(at, {80, 50});
        test::AddShape<CLine>(layer, rect).SetArrow(Arrow::End);
        test::AddShape<CEllipse>(layer, rect);
        test::AddPointShape(layer, {at, rect.Center(), {rect.left, rect.bottom}});
        test::AddPointShape<CFreeHand>(layer, {at, {rect.right, rect.top}, rect.BottomRight()});
        test::AddShape(layer, rect, Shade::Grey);
        test::GroupLast(layer, 1);
        test::AddShape<CTextBox>(layer, rect).SetText("Text");
    }
    return layer;
}

void ReportGrowth(const std::string& what, const std::function<void(CAnnotList&)>& work)
{
    // Both layers are built before the timing starts, so their making is not in the ratio.
    CAnnotList many = ScatteredShapes(10'000);
    CAnnotList few = ScatteredShapes(1'000);
    const double ratio = bench::TimeRatio([&] { work(many); }, [&] { work(few); });
    bench::Report(what + " 10,000 objects / 1,000", ratio, bench::AtMost(12));
}

KVX_BENCHMARK(LayerDrawing)
{
    CBitmap page = CBitmap::Mono(Page);
    ReportGrowth("drawing", [&](CAnnotList& layer) {
        CDC dc(page);
        layer.Draw(dc, dc.GetClipBox());
    });
}

KVX_BENCHMARK(LayerHitTesting)
{
    // A miss is the worst case: every object is asked.
    ReportGrowth("hit-testing", [](CAnnotList& layer) {
        // Shapes start at x = 20, so x = 2 passes left of them. One run asks 44 times, from y = 0
        // to 2150.
        for (int y = 0; y < Page.cy; y += 50)
            static_cast<void>(layer.ObjectAt({2, y}));
    });
}

KVX_BENCHMARK(LayerSaving)
{
    ReportGrowth("saving", [](CAnnotList& layer) { static_cast<void>(WriteRecords(layer)); });
}

KVX_BENCHMARK(LayerLoading)
{
    const auto blockOf = [](int count) {
        const CAnnotList layer = ScatteredShapes(count);
        return RecordBlock{.bytes = WriteRecords(layer).value(), .count = layer.GetCount()};
    };
    // Written ahead, so that only reading is timed. Each load fills a fresh list, so runs do not
    // pile up.
    const RecordBlock many = blockOf(10'000);
    const RecordBlock few = blockOf(1'000);
    const auto load = [](const RecordBlock& block) {
        CAnnotList loaded;
        static_cast<void>(RecordReader(block).LoadAll(loaded));
    };
    const double ratio = bench::TimeRatio([&] { load(many); }, [&] { load(few); });
    bench::Report("loading 10,000 objects / 1,000", ratio, bench::AtMost(12));
}

} // namespace
} // namespace kvx
