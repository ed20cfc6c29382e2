#pragma once

#include "ocr/engine/OcrMessages.h"
#include "platform/memory/Bytes.h"
#include "platform/window/Wnd.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Pages for the engine, rendered from PostScript as a fax page at 200 dots per inch, and a window that hears of its
// work.
namespace kvx::test {

/// A page of fax size, 1728 by 2200 pixels, rendered by Ghostscript from `postScript`, packed as CDib packs a page.
Bytes RenderPage(const QByteArray& postScript);

/// "Invoice 4711 [net] due Friday" in Helvetica 14 pt, "Please pay the café by Friday." in Times 12 pt, and a row
/// "Paper A4", "10", "4.50" in three columns 2.5 inches apart. Made once.
const Bytes& InvoicePage();
/// Its lines from the top, in image pixels: each line's band, with room above and below.
CRect InvoiceLine(int line);
/// 45 lines of 12-point text, each of them "Line N of the long page ..."; made once.
const Bytes& LongPage();

/// Records what the engine's connection tells its owner.
class CNoticeWindow : public CWnd {
public:
    struct Notice {
        OcrEngineNotice code;
        int value;
        friend bool operator==(const Notice&, const Notice&) = default;
    };

    CNoticeWindow();

    std::vector<Notice> notices;
    /// Runs on each notice, after it is recorded.
    std::function<void(const Notice&)> onNotice;

    /// The codes alone, in the order they arrived.
    std::vector<int> Codes() const;
    int Count(OcrEngineNotice code) const;

protected:
    void OnPaint(CDC&) override {}
};

/// Hands over what was posted, and what that posts in turn.
void DeliverPosted();

/// Runs the tests that `filter` names in a copy of this program in the scratch folder `folder`, beside links to the
/// `plugins` of the module's folder, each under the name that follows it. So the copy's module folder has those alone.
/// Fails the test unless they all pass.
void RunInModuleFolder(const QString& folder, const std::vector<std::pair<QString, QString>>& plugins,
                       const QString& filter);

} // namespace kvx::test
