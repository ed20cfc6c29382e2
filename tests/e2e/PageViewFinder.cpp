#include "tests/e2e/XDisplay.h"

#include <algorithm>

namespace kvx::e2e {
namespace {

/// A page is pure white where it is blank; bars and the desk around it never are.
bool IsPageWhite(QRgb pixel)
{
    return (pixel & 0xffffffu) == 0xffffffu;
}

/// Text and icons, against the light grey of the bars.
bool IsInk(QRgb pixel, int threshold)
{
    return qGray(pixel) < threshold;
}

/// The longest run of true values, as first and past-the-end index.
std::pair<int, int> LongestRun(const std::vector<bool>& values)
{
    std::pair<int, int> best{0, 0};
    for (int start = 0; start < std::ssize(values);) {
        if (!values[start]) {
            ++start;
            continue;
        }
        int end = start;
        while (end < std::ssize(values) && values[end])
            ++end;
        if (end - start > best.second - best.first)
            best = {start, end};
        start = end;
    }
    return best;
}

/// Runs of true values that are at most `gap` apart joined, as first and past-the-end index.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& values, int gap)
{
    std::vector<std::pair<int, int>> runs;
    for (int index = 0; index < std::ssize(values); ++index) {
        if (!values[index])
            continue;
        if (!runs.empty() && index - runs.back().second <= gap)
            runs.back().second = index + 1;
        else
            runs.emplace_back(index, index + 1);
    }
    return runs;
}

} // namespace

PageView FindPageView(const QImage& window)
{
    PageView view;
    if (window.isNull())
        return view;
    const int width = window.width();
    const int height = window.height();

    // The columns of the page have blank paper somewhere in the middle of the window.
    std::vector<bool> pageColumn(width, false);
    for (int x = 0; x < width; ++x) {
        for (int y = height * 3 / 10; y < height * 8 / 10 && !pageColumn[x]; ++y)
            pageColumn[x] = IsPageWhite(window.pixel(x, y));
    }
    const auto [left, right] = LongestRun(pageColumn);
    if (right - left < 20)
        return view;

    // Its rows are mostly blank paper, which no bar and no page tab is.
    std::vector<bool> pageRow(height, false);
    for (int y = 0; y < height; ++y) {
        int white = 0;
        for (int x = left; x < right; ++x)
            white += IsPageWhite(window.pixel(x, y));
        pageRow[y] = white * 4 > right - left;
    }
    // A rule across the page is no end of it.
    std::pair<int, int> rows{0, 0};
    for (const auto& run : Runs(pageRow, 4)) {
        if (run.second - run.first > rows.second - rows.first)
            rows = run;
    }
    const auto [top, bottom] = rows;
    view.page = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));

    // Below the page, the page tabs: the current one white, each with its number.
    const int stripRow = bottom + DevicePixels(10);
    const int stripHalf = DevicePixels(6);
    if (stripRow + stripHalf < height) {
        view.strip = QRect(0, stripRow - stripHalf, width, 2 * stripHalf + 1);
        int tabsStart = -1;
        for (int x = 0, white = 0; x < width * 6 / 10 && tabsStart < 0; ++x) {
            white = IsPageWhite(window.pixel(x, stripRow)) ? white + 1 : 0;
            if (white == DevicePixels(8))
                tabsStart = x - white;
        }
        std::vector<bool> label(width * 6 / 10, false);
        for (int x = std::max(tabsStart, 0); tabsStart >= 0 && x < std::ssize(label); ++x) {
            for (int y = stripRow - stripHalf; y <= stripRow + stripHalf && !label[x]; ++y)
                label[x] = IsInk(window.pixel(x, y), 100);
        }
        for (const auto& [first, end] : Runs(label, DevicePixels(2)))
            view.tabs.emplace_back((first + end) / 2, stripRow);
    }

    // Above the page: the menu bar's texts, then the icons of each bar.
    std::vector<bool> inkRow(top, false);
    for (int y = 0; y < top; ++y) {
        for (int x = 0; x < width / 2 && !inkRow[y]; ++x)
            inkRow[y] = IsInk(window.pixel(x, y), 140);
    }
    const std::vector<std::pair<int, int>> bands = Runs(inkRow, DevicePixels(2));
    for (std::size_t index = 1; index < bands.size(); ++index)
        view.bars.emplace_back(0, bands[index].first, width, bands[index].second - bands[index].first);
    return view;
}

std::vector<QPoint> FindButtons(const QImage& window, const QRect& band, bool captions)
{
    // Disabled icons are pale, so anything darker than the bar's background counts; but of a caption only its
    // letters, not the frame that a button under the pointer shows.
    const int threshold = captions ? 128 : 225;
    std::vector<bool> inkColumn(window.width(), false);
    for (int x = band.left(); x <= band.right() && x < window.width(); ++x) {
        for (int y = band.top(); y <= band.bottom() && !inkColumn[x]; ++y)
            inkColumn[x] = IsInk(window.pixel(x, y), threshold);
    }
    std::vector<QPoint> buttons;
    // The words of a caption stand closer together than two buttons do.
    for (const auto& [first, end] : Runs(inkColumn, DevicePixels(captions ? 8 : 3))) {
        // A grip or a separator is a line or two; a combo box is far wider than an icon.
        const int size = end - first;
        if (size >= DevicePixels(8) && (captions || size <= DevicePixels(30)))
            buttons.emplace_back((first + end) / 2, band.center().y());
    }
    return buttons;
}

int CountDark(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += IsInk(image.pixel(x, y), 128);
    }
    return count;
}

} // namespace kvx::e2e
