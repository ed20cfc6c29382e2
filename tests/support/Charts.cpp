/*
 * Supplies pages for tests: the CCITT charts, unpacked by an external program and kept after first
 * use, and pseudo-random pages made from a seed.
 */
#include "tests/support/Charts.h"

#include <QProcess>

#include <map>
#include <random>
#include <stdexcept>

namespace kvx::test {

namespace {

constexpr int ChartWidth = 1728;
constexpr int ChartHeight = 2376;

PagePixels LoadChart(int number)
{
    QProcess converter;
    converter.start("jbgtopbm", {QString("/usr/share/jbigkit-testdata/ccitt%1.jbg").arg(number)});
    converter.waitForFinished();
    // A converter that cannot be started leaves this empty, so the size check below covers that
    // case too. A chart needs 1728 / 8 * 2376 = 513216 bytes.
    const QByteArray pbm = converter.readAllStandardOutput();

    Bytes bits(ChartWidth / 8 * ChartHeight);
    if (pbm.size() < std::ssize(bits))
        throw std::runtime_error("The CCITT charts need the packages jbigkit-bin and jbigkit-testdata");
    // The rows end the file, and there a set bit is black.
    std::ranges::transform(AsBytes(pbm).last(bits.size()), bits.begin(), std::bit_not<std::uint8_t>());
    return {ChartWidth, std::move(bits)};
}

} // namespace

// References into a std::map stay valid as others are added, so the result can be kept. A load
// that throws leaves no entry, and the next call tries again.
const PagePixels& Chart(int number)
{
    static std::map<int, PagePixels> charts;
    if (!charts.contains(number))
        charts[number] = LoadChart(number);
    return charts[number];
}

PagePixels RandomPage(int width, int height, int longestRun, unsigned seed)
{
    std::mt19937 random(seed);
    // The plain remainder is used because the results of the standard distributions differ between
    // libraries.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    PagePixels page(width, height);
    std::vector<int> edges;
    for (int y = 0; y < height; ++y) {
        if (y % 4 == 0) {
            edges.clear();
            for (int x = below(2) * below(longestRun); x < width; x += 1 + below(longestRun))
                edges.push_back(x);
            edges.push_back(width);
        }
        // Each edge moves by -4 to 4 pixels from its place in the row above.
        for (int& edge : edges)
            edge = std::clamp(edge + below(9) - 4, 0, width);
        // Edges pair up as start and end of a black run: 10, 25, 40, 64 fill 10 to 25 and 40 to
        // 64.
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            page.Fill({edges[i], y, edges[i + 1], y + 1});
    }
    return page;
}

} // namespace kvx::test
