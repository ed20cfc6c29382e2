#pragma once

#include "doc/PageFrame.h"
#include "ocr/engine/OcrZone.h"
#include "platform/Geometry.h"

#include <QChar>
#include <QCursor>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace kvx {

class CDC;
class CFrameWnd;
class COcrSettings;
class CScrollView;
class CView;

/// Where a job stands. Busy, Cancelled and Error refuse further pages.
enum class OcrJobState : std::int32_t {
    Idle = 0,      ///< made, between pages, or aborted
    Delivered = 3, ///< the result text file went to the text view
    Busy = 5,      ///< a page is being recognised
    Done = 6,      ///< the last page was recognised, or a stored result was taken over
    Cancelled = 10,
    Error = 11,
};

/// What a job recognises: one page of a page file.
enum class OcrInputKind : std::int32_t {
    None = 0,
    FilePage = 4,
    ImagePage = 5,
};

/// One recognition run over one or more fax pages. Its driver, the OCR frame or the host's services, gives it each
/// page's input and lets it recognise page after page; then it asks for one result: the text and its geometry in the
/// result document for the text view, the text on the clipboard, or the text converted into a file. The job owns the
/// engine connection, the result document, the progress dialog and the manual regions, and makes and deletes the
/// temporary files that these produce, in the private temporary folder ("~fo", a number, ".tmp", and the companions
/// ".xdc", ".@dc", ".@fa" and ".@tx" of that base).
///
/// Everything runs on the driver's thread. While a page is recognised the connection keeps the user interface going,
/// so Cancel, Abort and even the job's deletion may come in the middle of RecognizePage: then they only cancel, and
/// take effect when it returns. One recognition runs in the module at a time.
class COcrJob : public IOcrJob {
public:
    COcrJob();
    ~COcrJob() override;
    COcrJob(const COcrJob&) = delete;
    COcrJob& operator=(const COcrJob&) = delete;

    // Windows and the frame's fields.

    /// The frame answers the region questions (the manual-select bar, the current page) when it is an IRegionFrame.
    /// Any of the three may be null; the job notices when one is deleted.
    void SetWindows(CFrameWnd* frame, CScrollView* pageView, CView* textView);
    /// The page whose recognition uses the regions, from 0; -1 for every page.
    void SetRegionPage(int page);
    /// The size of the page image in pixels. Returns `cx`.
    int SetPageSize(int cx, int cy);
    /// The size of the page on the screen at the page view's zoom.
    void SetDisplaySize(int cx, int cy);

    // The input of each page, and the output.

    void SetShowProgress(bool show);
    /// `kind` is one of OcrInputKind; `rotation` in degrees, applied when the page is decoded.
    void SetInputFile(const QString& path, int kind, int rotation);
    /// The page inside the input file, from 0.
    void SetInputPage(int index);
    /// The page of the run, from 0; the engine counts it from 1.
    void SetPageNumber(int page);
    /// The engine's output kind (OCR_OUTPUT_...), the settings' language index and reject character.
    void SetOutput(int outputKind, int language, QChar rejectCharacter);
    /// The result text file and its format (1 plain text, 2 rich text).
    void SetResultFile(const QString& name, int textFormat);
    /// Keeps the engine's result file under `path` once the text is loaded, moving it there; the host's use.
    void SetKeepResultFile(const QString& path);

    // The run.

    /// Recognises the current page, showing the progress dialog over `owner` when progress is to be shown. False when
    /// the page failed or was cancelled, or when the job is busy, cancelled or in error, or another job is recognising.
    [[nodiscard]] bool RecognizePage(QWidget* owner);
    /// True while RecognizePage is on the stack, whatever the state says: a cancel sets the state while the wait goes
    /// on.
    [[nodiscard]] bool IsRecognizing() const;
    /// True while any job of the module is recognising.
    [[nodiscard]] static bool IsAnyRecognizing();
    [[nodiscard]] bool IsCancelled() const;
    [[nodiscard]] bool HasError() const;
    /// Asks the engine to stop. Returns whether the job is now cancelled.
    bool Cancel();
    /// Whether the file can be opened and read from; its contents are not judged.
    [[nodiscard]] static bool CheckInputFile(const QString& path);
    /// Ends the run: the result file is made whole and, for the text view, loaded into the result document.
    void Finish();
    void HideProgress();
    [[nodiscard]] OcrJobState GetState() const;
    [[nodiscard]] bool HasEngine() const;

    // The result: one of these per run.

    /// Only when done: the result text file for the text view, or the engine's output. The job is then delivered.
    [[nodiscard]] bool GetResultTextFile(QString& path);
    [[nodiscard]] int GetTextFormat() const;
    /// The result text file as it stands, in any state.
    [[nodiscard]] QString GetResultName() const;
    /// Puts the text on the clipboard in the format of `formatCode`: rich text for the two Word 6 formats, else plain
    /// text. The engine goes with it.
    [[nodiscard]] bool CopyToClipboard(int formatCode);
    /// Converts the text into `path` in the format of `formatCode`; false when the conversion failed. The engine goes
    /// with it.
    [[nodiscard]] bool SaveToFile(const QString& path, int formatCode);
    /// Closes the engine and deletes its files; the job is idle again. Inside RecognizePage it only cancels.
    bool Abort();
    /// Deletes the companions of the result text file; a read-only one stays.
    void DeleteTempFiles();
    /// Takes over a stored result: with `parse` a result file whose text is written beside it, else a text file.
    [[nodiscard]] bool LoadResultFile(const QString& path, bool parse);
    /// Takes over stored files: `name` is the text file; with `parse` the result file `resultPath` is read for the
    /// geometry; with `richTextTest` the text file is taken as it is, rich text when it ends in "rtf".
    [[nodiscard]] bool LoadResultFiles(const QString& name, const QString& resultPath, bool richTextTest, bool parse);

    /// Shows OCR Properties over `parent`. On OK the settings take the sheet's values and are saved; a failed save is
    /// told to the user. Returns whether the sheet ended with OK; after Cancel the settings are as they were.
    static bool ShowProperties(QWidget* parent, COcrSettings& settings);

    // The link of text and page, in page pixels.

    [[nodiscard]] int GetLineCount() const;
    /// The page of a line, from 0; -1 for none.
    [[nodiscard]] int GetLinePage(int line) const;
    /// The rectangle of the page's zone; empty when there is none.
    [[nodiscard]] CRect GetPageRect(int page) const;
    [[nodiscard]] CPoint GetLinePoint(int line, int column) const;
    /// The line and column of the text at a point of a page: in the first region zone of the page that holds the
    /// point, else in the page's zone.
    [[nodiscard]] bool FindTextAt(int page, int x, int y, int& line, int& column) const;
    /// The widest line; 0 without a result.
    [[nodiscard]] int GetResultWidth() const;

    // Manual regions, in image pixels, shown on the page view. Points are the page view's client coordinates.

    /// Starts drawing a new region in the region tool, or selects the region under the point and starts moving or
    /// resizing it. Returns whether the press was used.
    bool RegionMouseDown(int x, int y, CScrollView* view);
    /// Carries a drag on.
    void RegionMouseMove(int x, int y, CScrollView* view);
    /// Ends a drag. False when a region moved onto another one was put back.
    bool RegionMouseUp(int x, int y, CScrollView* view);
    /// Between a press that started a drag and its release; a lost capture ends a drag as a release.
    [[nodiscard]] bool IsRegionDragging() const;
    /// The cursor for a point of the page view; none when the view is to choose its own.
    [[nodiscard]] std::optional<QCursor> SetRegionCursor(CScrollView* view, CPoint point) const;
    /// Draws the regions, or the one of index `which`, with their numbers.
    void DrawRegions(CDC& dc, int which = -1);
    void DeleteSelectedRegion();
    [[nodiscard]] bool HasSelectedRegion() const;
    /// Gives the selected region the type chosen in the manual-select bar.
    bool ApplyRegionType();
    /// The name of the selected region's type in the manual-select bar; empty without one.
    [[nodiscard]] QString GetRegionTypeName() const;
    /// Whether new regions are drawn with the mouse; one value for the whole module.
    static void SetRegionTool(bool on);
    [[nodiscard]] static bool IsRegionTool();
    [[nodiscard]] int GetRegionCount() const;
    /// Null outside the list.
    [[nodiscard]] const COcrZone* GetRegion(int index) const;

private:
    struct Run;
    // Shared with a RecognizePage on the stack, which finishes what a deletion during its wait began.
    std::shared_ptr<Run> m_run;
};

} // namespace kvx
