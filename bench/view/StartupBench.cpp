/*
 * Starts the viewer and a plain Qt window in turns as separate processes, and compares their time
 * to the first visible page and their peak memory until then. The first page carries two black
 * squares, and StartUntilShown grabs the screen over and over until ShowsMarkers finds them, so
 * neither program has to report that it is ready. The ratios are taken between medians of nine
 * starts each.
 */
#include "bench/Bench.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/ProjectPaths.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

namespace kvx::bench {
namespace {

using test::PagePixels;

/// The two black squares, with white between them, that mark the first page, in page pixels.
const CRect Markers[] = {{200, 200, 700, 1000}, {1000, 200, 1500, 1000}};

/// Whether a row holds black, then white, then black again, each far wider than any text or icon: a window that
/// is still black before its first paint does not.
bool RowShowsMarkers(const uchar* line, int width)
{
    // Splits the row into runs of one tone. At a scale of 0.4 the squares give 200 dark, 120 light
    // and 200 dark pixels, which passes; below 0.2 a square is narrower than 100 and the page is
    // not recognised. The three runs must touch: one grey pixel between black and white forms a
    // run of its own and breaks the pattern.
    enum class Tone { Dark, Light, Other };
    std::vector<std::pair<Tone, int>> runs;
    for (int x = 0; x < width; ++x) {
        const Tone tone = line[x] < 40 ? Tone::Dark : line[x] > 215 ? Tone::Light : Tone::Other;
        if (runs.empty() || runs.back().first != tone)
            runs.emplace_back(tone, 0);
        ++runs.back().second;
    }
    // Adding to i rather than subtracting from the unsigned size keeps the loop from running on an
    // empty or short list.
    for (std::size_t i = 0; i + 2 < runs.size(); ++i) {
        if (runs[i].first == Tone::Dark && runs[i].second >= 100 && runs[i + 1].first == Tone::Light &&
            runs[i + 1].second >= 50 && runs[i + 2].first == Tone::Dark && runs[i + 2].second >= 100)
            return true;
    }
    return false;
}

bool ShowsMarkers(const QImage& screen)
{
    // One byte a pixel, as RowShowsMarkers reads it.
    const QImage grey = screen.convertToFormat(QImage::Format_Grayscale8);
    int rows = 0;
    for (int y = 0; y < grey.height(); ++y) {
        // The rows must follow one another: 60 that match, one that does not and 60 more never
        // reach 100.
        rows = RowShowsMarkers(grey.constScanLine(y), grey.width()) ? rows + 1 : 0;
        if (rows >= 100)
            return true;
    }
    return false;
}

/// The kilobytes that a process has held at most so far.
std::optional<double> PeakKilobytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read in one go, since files in /proc report a size of 0. A line such as "VmHWM:   51200 kB"
    // loses its six-character label and yields 51200.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return std::nullopt;
}

struct Start {
    double milliseconds = 0;
    double kilobytes = 0;
};

/// Starts a program with settings of its own, as on a first start, and waits until its page is on the screen.
std::optional<Start> StartUntilShown(const QString& program, const QString& file)
{
    // New for each start, so no settings carry over from the one before.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QScreen& screen = *QGuiApplication::primaryScreen();

    QElapsedTimer clock;
    // Started before the process, so that launching it counts too.
    clock.start();
    process.start(program, {file});
    if (!process.waitForStarted())
        return std::nullopt;
    std::optional<Start> start;
    while (clock.elapsed() < 30000 && process.state() == QProcess::Running) {
        if (ShowsMarkers(screen.grabWindow(0).toImage())) {
            const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            // Must be read while the process lives, as its memory figures go with it. If they
            // cannot be read, the result stays empty although the page was seen.
            if (const std::optional<double> peak = PeakKilobytes(process.processId()))
                start = Start{milliseconds, *peak};
            break;
        }
        QThread::msleep(1);
    }
    // Reached after a timeout as well. A window left on the screen would show its markers to the
    // next start's first grab and end that wait at once.
    process.kill();
    process.waitForFinished();
    return start;
}

KVX_BENCHMARK(Startup)
{
    if (QGuiApplication::platformName() != "xcb") {
        std::puts("start to the first page: needs an X display, as scripts/bench gives it");
        return;
    }
    const QTemporaryDir folder;
    std::vector<test::FaxPage> pages;
    PagePixels first = PagePixels::Sample(0, 1728, 2200);
    // Clears a white margin of 50 pixels around both squares, so that nothing of the sample page
    // touches them or fills the 300 pixels between.
    first.Fill({150, 150, 1550, 1050}, false);
    for (const CRect& marker : Markers)
        first.Fill(marker);
    pages.push_back({.pixels = first});
    for (int i = 1; i < 200; ++i)
        pages.push_back({.pixels = PagePixels::Sample(i % 5, 1728, 2200)});
    const QString fax = folder.filePath("long.fxs");
    const QString bitmap = folder.filePath("first.pbm");
    const Bytes bytes = test::BuildFax(pages);
    QFile file(fax);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !first.ToImage().convertToFormat(QImage::Format_Mono).save(bitmap, "PBM")) {
        std::puts("start to the first page: the files could not be written");
        return;
    }
    file.close();

    // The middle of several starts of each, taken in turns: a start has more outliers than a repaint.
    std::vector<double> times[2];
    std::vector<double> peaks[2];
    for (int round = 0; round < 9; ++round) {
        for (const bool ofViewer : {true, false}) {
            const std::optional<Start> start = ofViewer
                                                   ? StartUntilShown(test::BuildPath("kelvox"), fax)
                                                   : StartUntilShown(test::BuildPath("bench/reference_window"), bitmap);
            // One failed start ends the benchmark without a report, so the medians below have all
            // nine values.
            if (!start) {
                std::printf("start to the first page: %s showed no page\n", ofViewer ? "kelvox" : "the reference");
                return;
            }
            // The flag serves as the index: 1 is the viewer, 0 the reference.
            times[ofViewer].push_back(start->milliseconds);
            peaks[ofViewer].push_back(start->kilobytes);
        }
    }
    const auto median = [](std::vector<double>& values) {
        // Puts the fifth smallest of nine at index 4 and reorders the rest, hence the non-const
        // reference. The list must not be empty.
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    Report("start to the first painted page of 200, kelvox / a plain Qt main window",
           median(times[1]) / median(times[0]), AtMost(1.5));
    Report("peak memory until then, kelvox / a plain Qt main window", median(peaks[1]) / median(peaks[0]), AtMost(1.4));
}
} // namespace
} // namespace kvx::bench
