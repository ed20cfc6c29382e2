#include "ocr/frame/OcrEditView.h"

#include "doc/BaseDoc.h"
#include "doc/dialogs/BaseFileDialog.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/TextNotify.h"
#include "platform/window/Messaging.h"
#include "print/PrintDialog.h"
#include "print/PrintInfo.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "spell/CheckReplace.h"

#include <QEvent>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace kvx {
namespace {

/// The face and size of a new control's text: Courier of 10 points, fixed pitch and modern family.
LogFont DefaultTextFont(const QWidget& screenOf)
{
    LogFont font;
    font.face = QStringLiteral("Courier");
    font.weight = LogFont::Normal;
    font.pitchAndFamily = 0x22;
    font.height = -((10 * screenOf.logicalDpiY() + 36) / 72);
    return font;
}

// The recognition job writes its text into a temporary file beside its others; a name with both marks is one of its
// own, which the user has not named yet.
constexpr QLatin1StringView TemporaryTextMark(".@tx");
constexpr QLatin1StringView TemporaryNamePrefix("~fo");

} // namespace

COcrEditView::COcrEditView()
{
    setFocusPolicy(Qt::NoFocus);
    MapCommands();
}

COcrEditView::~COcrEditView() = default;

COcrFrame* COcrEditView::GetOcrFrame() const
{
    const auto* document = qobject_cast<const CBaseDoc*>(GetDocument());
    return document ? dynamic_cast<COcrFrame*>(document->GetMyDangFrame()) : nullptr;
}

bool COcrEditView::CreateEditControl()
{
    if (m_control)
        return true;
    auto* control = new CRtfEdit;
    control->setObjectName(QStringLiteral("rtf-edit-%1").arg(ControlId));
    if (!control->Create(this)) {
        delete control;
        return false;
    }
    m_control = control;
    control->setGeometry(rect());
    control->SetDefaultFormat(DefaultTextFont(*this), qRgb(0, 0, 0));
    // A frame that is not shown yet has not laid its client out: its view's width is no width of the window's. The
    // control then takes the width that the view has when the frame first shows.
    m_widthAwaitsShow = !isVisible();
    control->SetTargetWidth(m_widthAwaitsShow ? 0 : control->contentsRect().width());
    control->installEventFilter(this);
    connect(control, &QTextEdit::cursorPositionChanged, this, &COcrEditView::OnSelChange);
    connect(control, &QTextEdit::selectionChanged, this, &COcrEditView::OnSelChange);
    return true;
}

void COcrEditView::DestroyEditControl()
{
    // The control's own destruction sends it events and signals that must not reach the view about a control that
    // is no longer whole.
    if (m_control) {
        m_control->removeEventFilter(this);
        disconnect(m_control, nullptr, this, nullptr);
    }
    delete m_control.data();
    m_lastSelStart = m_lastSelEnd = -1;
}

void COcrEditView::SetText(const QString& text)
{
    if (!m_control)
        return;
    m_control->SetText(text);
    m_control->SetModify(false);
    // A text page's text is no file's, whatever the view saved or loaded before.
    m_fileName.clear();
    m_format = StreamFormat::Text;
}

bool COcrEditView::LoadText(const QString& path, StreamFormat format)
{
    if (!m_control || !m_control->LoadFile(path, format))
        return false;
    if (path.contains(TemporaryTextMark)) {
        if (path.contains(TemporaryNamePrefix)) {
            m_fileName = Str::UntitledDocument.Text();
            m_control->SetModify(true);
        } else {
            m_fileName = path.left(path.lastIndexOf(u'.')) + ".rtf";
        }
        m_format = StreamFormat::Rtf;
    } else {
        m_fileName = path;
        m_format = format;
    }
    if (COcrFrame* frame = GetOcrFrame())
        frame->SetOcrTitle(false);
    return true;
}

bool COcrEditView::SaveText(const QString& path, StreamFormat format, FileError* cause)
{
    return m_control && m_control->SaveFile(path, format, cause);
}

bool COcrEditView::SetDefaultFont(const LogFont& font)
{
    if (!m_control)
        return false;
    m_control->SetDefaultFormat(font, qRgb(0, 0, 0));
    return true;
}

bool COcrEditView::SetLineWidth(int pixels)
{
    if (!m_control)
        return false;
    // A width given stands: the view's own, taken when it first shows, is only the default.
    m_widthAwaitsShow = false;
    m_control->SetTargetWidth(pixels);
    return true;
}

bool COcrEditView::SetFont(const QString& face, int points)
{
    if (!m_control)
        return false;
    if (!face.isEmpty())
        m_control->SetFaceName(face);
    if (points >= 1)
        m_control->SetFontSize(points);
    return true;
}

bool COcrEditView::SelectLineColumn(int line, int column)
{
    if (!m_control)
        return false;
    // A place past the text stays in it: the last line, and the end of the line, not the start of a later one.
    line = std::clamp(line, 0, m_control->GetLineCount() - 1);
    column = std::clamp(column, 0, m_control->LineLength(line));
    const long position = m_control->LineIndex(line) + column;
    m_lastLine = line;
    m_lastColumn = column;
    m_placedByProgram = true;
    m_control->SetSel(position, position);
    // Only the move that the frame asked for goes unreported; the user's next one is reported again.
    m_placedByProgram = false;
    return true;
}

void COcrEditView::OnSelChange()
{
    if (!m_control)
        return;
    long start = 0;
    long end = 0;
    m_control->GetSel(start, end);
    // The caret's move and the selection's change of one step come as two signals; they are one change.
    if (start == m_lastSelStart && end == m_lastSelEnd)
        return;
    m_lastSelStart = start;
    m_lastSelEnd = end;

    const int line = m_control->LineFromChar(start);
    const int column = static_cast<int>(start - m_control->LineIndex(line));
    if (line != m_lastLine || column != m_lastColumn) {
        m_lastLine = line;
        m_lastColumn = column;
        if (!m_placedByProgram)
            Notify(static_cast<int>(TextNotice::CaretMoved), line, column);
        m_placedByProgram = false;
    }
    Notify(static_cast<int>(TextNotice::PaneActive), 0, 0);
}

void COcrEditView::Notify(int notice, int line, int column) const
{
    if (COcrFrame* frame = GetOcrFrame())
        PostMessage(frame, WM_OCRTEXTNOTIFY, static_cast<TextNotice>(notice), line, column);
}

bool COcrEditView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_control)
        Notify(static_cast<int>(TextNotice::PaneActive), 0, 0);
    return CView::eventFilter(watched, event);
}

void COcrEditView::OnSize(CSize size)
{
    CView::OnSize(size);
    // The control covers the view; its wrap width stays what it was made with.
    if (!m_control)
        return;
    m_control->setGeometry(rect());
    TakeWidthOnShow();
}

void COcrEditView::TakeWidthOnShow()
{
    if (m_control && m_widthAwaitsShow && isVisible()) {
        m_widthAwaitsShow = false;
        // The room inside the control's frame, so that a line as wide as the view needs no horizontal scrolling.
        m_control->SetTargetWidth(m_control->contentsRect().width());
    }
}

void COcrEditView::showEvent(QShowEvent* event)
{
    CView::showEvent(event);
    TakeWidthOnShow();
}

void COcrEditView::OnActivateView(bool activate)
{
    if (!m_control) {
        CView::OnActivateView(activate);
        return;
    }
    if (activate && window() == GetParentFrame())
        m_control->setFocus();
}

// Saving

void COcrEditView::ReportSaveFailure(FileError cause) const
{
    if (const auto* document = qobject_cast<const CBaseDoc*>(GetDocument()))
        document->FileErrorMessage(cause, Str::FailedToSaveDocument);
}

bool COcrEditView::OnSaveText()
{
    // A text page's text has no name to be saved under, and is not saved.
    if (!m_control || m_fileName.isEmpty())
        return false;
    if (m_fileName == Str::UntitledDocument.Text())
        return OnSaveTextAs();
    FileError cause = FileError::None;
    if (!SaveText(m_fileName, m_format, &cause)) {
        ReportSaveFailure(cause);
        return false;
    }
    m_control->SetModify(false);
    return true;
}

bool COcrEditView::OnSaveTextAs()
{
    if (!m_control)
        return false;
    const bool rich = m_format == StreamFormat::Rtf;
    CBaseFileDialog dialog(false, Str::SaveTextFilter, this, Str::SaveAsTitle);
    dialog.setDefaultSuffix(rich ? QStringLiteral("rtf") : QStringLiteral("txt"));
    dialog.SelectFilter(rich ? 0 : 1);
    if (!m_fileName.isEmpty() && m_fileName != Str::UntitledDocument.Text())
        dialog.selectFile(QFileInfo(m_fileName).absoluteFilePath());
    else if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    if (!dialog.DoModal())
        return false;

    const QString path = dialog.GetPathName();
    const StreamFormat format =
        QFileInfo(path).suffix().toLower() == QLatin1StringView("txt") ? StreamFormat::Text : StreamFormat::Rtf;
    FileError cause = FileError::None;
    if (!SaveText(path, format, &cause)) {
        // The text keeps its name and format, and stays modified, so that it is still asked about.
        ReportSaveFailure(cause);
        return false;
    }
    m_control->SetModify(false);
    m_fileName = path;
    // A later Save Text writes what this one wrote, into the same file.
    m_format = format;
    if (COcrFrame* frame = GetOcrFrame())
        frame->SetOcrTitle(false);
    return true;
}

// Commands

bool COcrEditView::HasSelection() const
{
    return m_control && m_control->textCursor().hasSelection();
}

void COcrEditView::MapFormatCommand(std::initializer_list<CommandId> ids, int format,
                                    const std::function<void(CRtfEdit&)>& apply,
                                    const std::function<void(CRtfEdit&)>& remove)
{
    for (const CommandId id : ids) {
        MapCommand(
            id,
            [this, format, apply, remove] {
                if (!m_control)
                    return;
                if (!m_control->IsFormat(format))
                    apply(*m_control);
                else if (remove)
                    remove(*m_control);
            },
            [this, format](CCmdUI& ui) {
                ui.Enable(m_control != nullptr);
                ui.SetCheck(m_control && m_control->IsFormat(format));
            });
    }
}

void COcrEditView::MapCommands()
{
    const auto withControl = [this] { return m_control != nullptr; };
    MapCommand(
        {Cmd::SaveText, Cmd::FileSave}, [this] { (void)OnSaveText(); },
        [this] { return m_control && m_control->GetModify(); });
    MapCommand(
        Cmd::SaveTextAs, [this] { (void)OnSaveTextAs(); }, withControl);
    MapCommand(Cmd::FilePrint, &COcrEditView::OnFilePrint, withControl);

    MapCommand(
        Cmd::EditCut, [this] { m_control->Cut(); }, [this] { return HasSelection(); });
    MapCommand(
        Cmd::EditCopy, [this] { m_control->Copy(); }, [this] { return HasSelection(); });
    MapCommand(
        Cmd::EditClear, [this] { m_control->textCursor().removeSelectedText(); }, [this] { return HasSelection(); });
    MapCommand(
        Cmd::EditPaste, [this] { m_control->Paste(); }, [this] { return m_control && m_control->CanPaste(); });
    MapCommand(
        Cmd::EditUndo, [this] { m_control->undo(); },
        [this] { return m_control && m_control->document()->isUndoAvailable(); });

    // Codes of CRtfEdit::IsFormat.
    MapFormatCommand({Cmd::TextViewLeft, Cmd::TextLeft}, 4,
                     [](CRtfEdit& edit) { edit.SetAlignment(ParaAlignment::Left); }, {});
    MapFormatCommand({Cmd::TextViewCenter, Cmd::TextCenter}, 5,
                     [](CRtfEdit& edit) { edit.SetAlignment(ParaAlignment::Center); }, {});
    MapFormatCommand({Cmd::TextViewRight, Cmd::TextRight}, 6,
                     [](CRtfEdit& edit) { edit.SetAlignment(ParaAlignment::Right); }, {});
    MapFormatCommand({Cmd::TextViewBold, Cmd::TextBold}, 1, &CRtfEdit::SetBold, &CRtfEdit::ClearBold);
    MapFormatCommand({Cmd::TextViewItalic, Cmd::TextItalic}, 2, &CRtfEdit::SetItalic, &CRtfEdit::ClearItalic);
    MapFormatCommand({Cmd::TextViewUnderline, Cmd::TextUnderline}, 3, &CRtfEdit::SetUnderline,
                     &CRtfEdit::ClearUnderline);

    MapCommand(Cmd::OcrSpelling, &COcrEditView::OnCheckSpelling, withControl);
}

void COcrEditView::OnFilePrint()
{
    if (!m_control)
        return;
    CPrintInfo info;
    // The whole text, in copies, on a queue; a file only when there is no queue at all.
    info.dialog.flags = PrintDialogFlag::NoPageNums | PrintDialogFlag::NoSelection | PrintDialogFlag::UseDevModeCopies |
                        PrintDialogFlag::HidePrintToFile;
    if (!RunPrintDialog(this, info) || !info.dialog.printerDC || !m_control)
        return;
    if (!m_control->Print(*info.dialog.printerDC, Str::UntitledPrintJob.Text())) {
        if (const auto* document = qobject_cast<const CBaseDoc*>(GetDocument()))
            document->DocMessageBox(Str::FailedToStartPrint);
    }
}

void COcrEditView::OnCheckSpelling()
{
    auto* document = qobject_cast<CBaseDoc*>(GetDocument());
    if (!m_control || !document)
        return;
    QWidget* owner = GetOcrFrame() ? static_cast<QWidget*>(GetOcrFrame()) : window();
    RCheckReplace dialog(owner, *document, *m_control);
    (void)dialog.DoModal();
}

} // namespace kvx
