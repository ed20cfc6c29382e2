#pragma once

#include "ocr/dialogs/OcrProgressDlg.h"
#include "ocr/job/OcrJob.h"
#include "ocr/regions/OcrRegions.h"
#include "pagefile/graphic/Dib.h"
#include "platform/docview/FrameWnd.h"
#include "platform/docview/ScrollView.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace kvx {

class COcrEngine;
class COcrProgressDlg;
class COcrResultDoc;

/// Everything of a job. A RecognizePage holds it too, so that a job deleted during the engine's wait goes only when
/// the page is done.
struct COcrJob::Run {
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The run, in OcrJob.cpp.
    bool RecognizePage(QWidget* owner);
    bool OpenEngine(QWidget* owner);
    bool RecognizeInput();
    bool RecognizeFilePage();
    bool RecognizeDib(const CDib& dib);
    bool Cancel();
    void Finish();
    void Abort();
    void DropEngine();
    void TakeEffectAfterPage();

    // Results and files, in OcrJobResults.cpp.
    bool LoadRecognizedText(const QString& textName);
    void KeepResult(const QString& outputPath) const;
    void DeleteTempFiles() const;
    void DeleteEngineTempFiles() const;

    QPointer<CFrameWnd> frame;
    QPointer<CScrollView> pageView;
    QPointer<CView> textView;
    COcrRegions regions;
    int regionPage = -1;
    OcrJobState state = OcrJobState::Idle;
    std::unique_ptr<COcrResultDoc> resultDoc;
    bool keepResult = false;
    QString keepResultName;
    std::unique_ptr<CDib> pageDib;
    QString inputFile;
    OcrInputKind inputKind = OcrInputKind::None;
    int inputPage = 0;
    int rotation = 0;
    int outputKind = 102;
    int language = 0;
    QChar rejectCharacter = u'~';
    int pageNumber = 0;
    std::unique_ptr<COcrEngine> engine;
    QString resultName;
    int textFormat = 1;
    QPointer<COcrProgressDlg> progress;
    bool showProgress = false;

    /// The object that the progress dialog's Cancel reaches; null once it is deleted.
    COcrJob* job = nullptr;
    /// While RecognizePage is on the stack.
    bool recognizing = false;
    /// Abort came during the wait.
    bool abortPending = false;
};

/// The base of a path: all before the last "." of its file name; the path itself when the name has none.
[[nodiscard]] QString OcrBaseName(const QString& path);

/// Deletes `base` + `extension` unless it is missing or read-only, that is without write permission for its owner.
bool DeleteFileIfExists(const QString& base, const char* extension);

} // namespace kvx
