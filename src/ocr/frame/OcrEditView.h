#pragma once

#include "doc/PageFrame.h"
#include "platform/docview/View.h"
#include "platform/files/FileError.h"
#include "platform/richtext/RtfEdit.h"

#include <QPointer>

namespace kvx {

class COcrFrame;

/// The text view, in the lower pane of the viewer's frame: one rich-edit control that fills it, in which the user
/// reads and corrects a text, formats it, checks its spelling, prints it and saves it as rich or plain text. The
/// caret's moves are reported to the frame. The fax document shows its text pages here.
class COcrEditView : public CView, public ITextPane {
    Q_OBJECT

public:
    /// The control's child id, as the frame and the spelling dialog know it.
    static constexpr int ControlId = 999;

    COcrEditView();
    ~COcrEditView() override;

    /// Makes the control when there is none, in Courier of 10 points, black, wrapping at the view's width: the present
    /// one, or in a frame not shown yet the one it has when the frame shows.
    [[nodiscard]] bool CreateEditControl();
    [[nodiscard]] bool EnsureEditControl() override { return CreateEditControl(); }
    void DestroyEditControl();
    [[nodiscard]] CRtfEdit* GetEditControl() const { return m_control; }

    /// Replaces the whole text with plain text, which counts as unchanged and has no file name.
    void SetText(const QString& text) override;
    /// Loads a file into the control; on success the text takes the file's name and format (see the .cpp for the
    /// names of recognition's own files) and the title its text form. False, with nothing changed, when it fails.
    [[nodiscard]] bool LoadText(const QString& path, StreamFormat format);
    /// Writes the text to the file; false without a control, or with the cause, when the writing fails.
    [[nodiscard]] bool SaveText(const QString& path, StreamFormat format, FileError* cause = nullptr);
    [[nodiscard]] bool SetDefaultFont(const LogFont& font);
    /// A fixed wrap width in screen pixels; 0 wraps at the view's width.
    [[nodiscard]] bool SetLineWidth(int pixels);
    /// The face when it is not empty and the size when it is 1 or more, on the selection.
    [[nodiscard]] bool SetFont(const QString& face, int points);
    /// Puts the caret at the column of the line (paragraph), both from 0, clamped to the text, without reporting
    /// the move to the frame, which asked for it.
    [[nodiscard]] bool SelectLineColumn(int line, int column);

    /// The name under which Save Text writes: empty for a text page's text, "Untitled" for one that Save Text As
    /// must name first.
    [[nodiscard]] const QString& GetFileName() const { return m_fileName; }
    [[nodiscard]] StreamFormat GetFormat() const { return m_format; }
    /// The caret position last reported, or (-1, -1).
    [[nodiscard]] std::pair<int, int> GetLastLineColumn() const { return {m_lastLine, m_lastColumn}; }

    /// The frame of the view's document, when it is the viewer's split frame.
    [[nodiscard]] COcrFrame* GetOcrFrame() const;

    /// Save Text: writes to the text's name in its format, or runs Save Text As for an "Untitled" text. Returns whether
    /// it wrote; a failure is reported and leaves the text modified, with its name and format.
    bool OnSaveText();
    /// Save Text As: asks for a name and writes plain text for a ".txt" name, else rich text. On success the text
    /// takes that name and format. Returns whether it wrote.
    bool OnSaveTextAs();

protected:
    void OnDraw(CDC&) override {}
    void OnSize(CSize size) override;
    /// The control takes the focus in the view's place.
    void OnActivateView(bool activate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MapCommands();
    void MapFormatCommand(std::initializer_list<CommandId> ids, int format, const std::function<void(CRtfEdit&)>& apply,
                          const std::function<void(CRtfEdit&)>& remove);
    [[nodiscard]] bool HasSelection() const;
    void OnSelChange();
    /// Gives the control the view's width when it waited for the frame to show.
    void TakeWidthOnShow();
    void OnFilePrint();
    void OnCheckSpelling();
    /// The message of a failed save, with its cause.
    void ReportSaveFailure(FileError cause) const;
    void Notify(int notice, int line, int column) const;

    QPointer<CRtfEdit> m_control;
    QString m_fileName;
    StreamFormat m_format = StreamFormat::Text;
    int m_lastLine = -1;
    int m_lastColumn = -1;
    long m_lastSelStart = -1;
    long m_lastSelEnd = -1;
    bool m_placedByProgram = false;
    bool m_widthAwaitsShow = false;
};

} // namespace kvx
