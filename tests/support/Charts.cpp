#include "tests/support/Charts.h"

#include <QHash>
#include <QProcess>

#include <map>
#include <ostream>
#include <random>
#include <stdexcept>

namespace kvx::test {

namespace {

constexpr int ChartWidth = 1728;
constexpr int ChartHeight = 2376;

PageBits LoadChart(int number)
{
    QProcess converter;
    converter.start("jbgtopbm", {QString("/usr/share/jbigkit-testdata/ccitt%1.jbg").arg(number)});
    converter.waitForFinished();
    const QByteArray pbm = converter.readAllStandardOutput();

    PageBits chart = PageBits::White(ChartWidth, ChartHeight);
    if (pbm.size() < std::ssize(chart.bits))
        throw std::runtime_error("The CCITT charts need the packages jbigkit-bin and jbigkit-testdata");
    // The rows end the file, and there a set bit is black.
    std::ranges::transform(AsBytes(pbm).last(chart.bits.size()), chart.bits.begin(), std::bit_not<std::uint8_t>());
    return chart;
}

} // namespace

PageBits PageBits::White(int width, int height)
{
    PageBits page{width, height};
    page.bits.assign(static_cast<std::size_t>(page.BytesPerRow()) * height, 0xFF);
    return page;
}

bool PageBits::IsBlack(int x, int y) const
{
    return (bits.at(y * BytesPerRow() + x / 8) & 0x80 >> x % 8) == 0;
}

void PageBits::SetBlack(int x, int y)
{
    bits.at(y * BytesPerRow() + x / 8) &= ~(0x80 >> x % 8);
}

PageBits PageBits::Rows(int first, int count) const
{
    return {width, count, ToBytes(ByteSpan(bits).subspan(first * BytesPerRow(), count * BytesPerRow()))};
}

PageBits PageBits::Turned(int quarters) const
{
    if (quarters == 0)
        return *this;
    PageBits turned = White(height, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsBlack(x, y))
                turned.SetBlack(height - 1 - y, x);
    return turned.Turned(quarters - 1);
}

void PrintTo(const PageBits& page, std::ostream* out)
{
    *out << page.width << " x " << page.height << ", hash " << qHash(AsChars(page.bits));
}

const PageBits& Chart(int number)
{
    static std::map<int, PageBits> charts;
    if (!charts.contains(number))
        charts[number] = LoadChart(number);
    return charts[number];
}

PageBits RandomPage(int width, int height, int longestRun, unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    PageBits page = PageBits::White(width, height);
    std::vector<int> edges;
    for (int y = 0; y < height; ++y) {
        if (y % 4 == 0) {
            edges.clear();
            for (int x = below(2) * below(longestRun); x < width; x += 1 + below(longestRun))
                edges.push_back(x);
            edges.push_back(width);
        }
        for (int& edge : edges)
            edge = std::clamp(edge + below(9) - 4, 0, width);
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            for (int x = edges[i]; x < edges[i + 1]; ++x)
                page.SetBlack(x, y);
    }
    return page;
}

} // namespace kvx::test
