#pragma once

#include "annot/AnnotList.h"
#include "annot/text/TextBox.h"
#include "bench/Bench.h"
#include "pagefile/cover/CVPFile.h"
#include "tests/support/CoverDocument.h"

#include <QString>

// The cover that the benchmarks of covers print and rasterize.
namespace kvx::bench {

/// A Letter page at fine resolution.
inline constexpr CSize Letter{1728, 2156};

/// Saves a Letter cover of 40 text boxes in two columns, each of two lines, at `path` and returns the path.
inline QString SaveLetterCover(const QString& path)
{
    test::CoverDocument document;
    CAnnotList layer(&document);
    for (int box = 0; box < 40; ++box) {
        const int left = 60 + box % 2 * 840, top = 60 + box / 2 * 104;
        layer.Emplace<CTextBox>(CRect{left, top, left + 800, top + 96}, &document)
            .SetText(QString("Line %1 of the cover's text\r\nand its second line").arg(box));
    }
    CCVPFile cover(path);
    Require(layer.SaveCover(cover, Letter) == PageResult::Ok);
    layer.RemoveAll();
    return path;
}

} // namespace kvx::bench
