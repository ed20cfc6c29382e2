#include "ocr/dialogs/OcrProgressDlg.h"

#include "ocr/job/OcrJob.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace kvx {
namespace {

/// The bar counts in half percents.
constexpr int ProgressRange = 200;

} // namespace

COcrProgressDlg::COcrProgressDlg(QWidget* parent)
    : m_parent(parent), m_status(new QLabel(QStringLiteral("Do..."))), m_progress(new QProgressBar)
{
    setWindowTitle(QStringLiteral("Kelvox ZUL OCR"));
    setModal(false);
    m_progress->setRange(0, ProgressRange);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(Str::PreparingNextPage.Text()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &COcrProgressDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    // The window grows with a long status line, so that it is always shown whole.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    MapMessage(WM_OCRENGINESTATUS, &COcrProgressDlg::OnEngineStatus);
}

COcrProgressDlg::~COcrProgressDlg() = default;

void COcrProgressDlg::SetStatusText(const QString& text)
{
    m_status->setText(text);
    // Decoding a page lets no paint through, so the line would show only the step after it.
    if (isVisible())
        m_status->repaint();
}

QString COcrProgressDlg::GetStatusText() const
{
    return m_status->text();
}

int COcrProgressDlg::GetProgressPosition() const
{
    return m_progress->value();
}

int COcrProgressDlg::GetProgressMaximum() const
{
    return m_progress->maximum();
}

void COcrProgressDlg::ShowNow()
{
    KeepAboveParent();
    show();
    raise();
    repaint();
}

void COcrProgressDlg::Destroy()
{
    m_job = nullptr;
    // Notices posted to it before now find it gone.
    MarkDestroyed();
    hide();
    deleteLater();
}

void COcrProgressDlg::reject()
{
    if (m_job) {
        SetStatusText(QStringLiteral("Canceling ocr..."));
        m_job->Cancel();
    }
    QDialog::reject();
}

bool COcrProgressDlg::event(QEvent* event)
{
    // A window of its own, a message box that tells why the run failed, goes over the window and leaves nothing to
    // show progress for. This window goes before the box shows: the engine's wait that came before may have let no
    // paint through, and it would stand blank beside the box for as long as the box is up.
    if (event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow())
            hide();
    }
    return QDialog::event(event);
}

int COcrProgressDlg::OnEngineStatus(OcrEngineNotice notice, std::int32_t value)
{
    switch (notice) {
    case OcrEngineNotice::RecognitionStarted:
        m_progress->setValue(0);
        ++m_pageCounter;
        SetStatusText(Str::RecognizingPage.Text() + QStringLiteral(" %1...").arg(m_pageCounter));
        break;
    case OcrEngineNotice::ImageAccepted:
        m_progress->setValue(0);
        SetStatusText(Str::ReadingImage);
        break;
    case OcrEngineNotice::Progress:
        m_progress->setValue(2 * std::clamp(value, 0, 100));
        break;
    case OcrEngineNotice::PageRecognised:
        m_progress->setValue(ProgressRange);
        SetStatusText(QStringLiteral("OCR page %1 Completed").arg(m_pageCounter));
        m_progress->setValue(0);
        break;
    case OcrEngineNotice::Failed:
        SetStatusText(Str::ErrorsInOcrProcessing);
        break;
    default:
        break;
    }
    // The parent may be a frame that ends the run on this notice; whatever it deletes, it does not delete this
    // window inside its own handler.
    if (m_parent)
        SendMessage(m_parent.data(), WM_OCRENGINESTATUS, notice, value);
    return 0;
}

void COcrProgressDlg::KeepAboveParent()
{
    if (!m_parent)
        return;
    QWidget* top = m_parent->window();
    if (!top->windowHandle())
        return;
    winId();
    if (QWindow* own = windowHandle())
        own->setTransientParent(top->windowHandle());
}

} // namespace kvx
