#pragma once

#include "ocr/engine/OcrMessages.h"
#include "platform/window/CmdTarget.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>

class QLabel;
class QProgressBar;

namespace kvx {

class COcrJob;

/// The window that is up while pages are recognised: a status line, a bar from 0 to 200 and Cancel. It is the owner
/// of the engine's connection during a run, so the engine's notices reach it first; it shows them and passes each one
/// on, unchanged, to its parent.
///
/// It is modeless and no Qt child of its parent: it stays above the parent, but a parent that closes during the run
/// cannot delete it under the job. The parent is kept through a pointer that notices deletion, and notices for a parent
/// that is gone are dropped. On the user-interface thread only.
class COcrProgressDlg : public QDialog, public CCmdTarget {
    Q_OBJECT

public:
    /// Makes the window at once, hidden, with the status "Do...". `parent` may be null, or a host's window.
    explicit COcrProgressDlg(QWidget* parent);
    ~COcrProgressDlg() override;

    void SetStatusText(const QString& text);
    [[nodiscard]] QString GetStatusText() const;

    /// The job that Cancel asks to cancel; not owned, null for none.
    void SetJob(COcrJob* job) { m_job = job; }
    [[nodiscard]] COcrJob* GetJob() const { return m_job; }
    /// The number of the page before the next, from 0: the next "Recognizing page..." shows it + 1.
    void SetPageCounter(std::int32_t counter) { m_pageCounter = counter; }
    [[nodiscard]] int GetProgressPosition() const;
    [[nodiscard]] int GetProgressMaximum() const;

    /// Shows the window above its parent and paints it at once, since the engine's wait may not let paints through.
    void ShowNow();
    /// Forgets the job, hides the window and deletes it once the current event is done with: the safe end from inside
    /// one of its own notices, whose forward may reach a frame that deletes the job.
    void Destroy();

    /// Cancel: asks the job to cancel when there is one, then closes the window.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    int OnEngineStatus(OcrEngineNotice notice, std::int32_t value);
    void KeepAboveParent();

    QPointer<QWidget> m_parent;
    COcrJob* m_job = nullptr;
    std::int32_t m_pageCounter = 0;
    QLabel* m_status;
    QProgressBar* m_progress;
};

} // namespace kvx
