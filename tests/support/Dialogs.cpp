/*
 * Plays the user for modal windows that open while a test is running. Tests queue expectations; an
 * event filter on the application sees a modal dialog or context menu being shown and posts a call
 * to Answer, which hands the window to the expectation at the front, to the handler for
 * unannounced windows, or reports a failure. Modal frames go another way, through a polling timer.
 * The queue, the handler and the timer are shared state, cleared at the end of each test so that
 * nothing reaches the next one.
 */
#include "tests/support/Dialogs.h"

#include "platform/docview/FrameWnd.h"
#include "tests/support/Input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace kvx::test {
namespace {

struct Expectation {
    std::string what;
    std::function<bool(QWidget&)> use; ///< False when the window is not of the expected kind.
    bool closesItself = false;         ///< A dialog that what opened it closes, such as one that shows progress.
};

std::deque<Expectation> expectations;
std::function<void(QWidget&)> unannouncedAnswer;
std::unique_ptr<QTimer> modalFrameWatch;

std::string Describe(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    const QString text = box ? box->text() : window.windowTitle();
    return std::string(window.metaObject()->className()) + " \"" + text.toStdString() + '"';
}

void Dismiss(QWidget& window)
{
    // Ending a dialog with Rejected makes its exec() return as after a cancel.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(QDialog::Rejected);
    else
        window.close();
}

// The window is held by a QPointer because it may be deleted while events are processed here or
// while the test's function uses it.
void Answer(const QPointer<QWidget>& window)
{
    // Only in an active dialog is the focus where a user finds it.
    constexpr int ActivationMilliseconds = 500;
    // The wait ends early for a window that is gone or not modal. When the time runs out the
    // window is answered all the same, so the result is ignored.
    std::ignore = QTest::qWaitFor([&] { return !window || !window->isModal() || window->isActiveWindow(); },
                                  ActivationMilliseconds);
    // A window that has already gone uses up no expectation.
    if (!window || !window->isVisible())
        return;
    if (expectations.empty() && unannouncedAnswer) {
        unannouncedAnswer(*window);
    } else if (expectations.empty()) {
        ADD_FAILURE() << "Unexpected " << Describe(*window);
    } else {
        const Expectation next = std::move(expectations.front());
        // Taken off the queue before it is used, since `use` may bring up further windows, and
        // their nested calls to Answer must find the next expectation at the front. What `use`
        // itself announces goes behind those already queued.
        expectations.pop_front();
        if (!next.use(*window))
            ADD_FAILURE() << "Expected " << next.what << " but got " << Describe(*window);
        else if (next.closesItself)
            return;
        else if (window && window->isVisible())
            ADD_FAILURE() << "The test left open " << Describe(*window);
    }
    // Whatever is still open is closed after a failure as well, because the code that opened it
    // would otherwise wait in its modal loop and hang the test program.
    if (window && window->isVisible())
        Dismiss(*window);
}

/// Sees every dialog and context menu open, and checks at the end of each test that all announced ones did.
class Watcher : public QObject, public testing::EmptyTestEventListener {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous show events come from the window system, as when a minimized window is
        // restored; answering those would use up a second expectation for the same window.
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        auto* menu = qobject_cast<QMenu*>(watched);
        // A menu of a menu bar or a submenu has its action attached to some object; a menu whose
        // action is attached to none was popped up by itself.
        const bool isContextMenu = menu && menu->menuAction()->associatedObjects().isEmpty();
        if ((dialog && dialog->isModal()) || isContextMenu) {
            const QPointer<QWidget> window(static_cast<QWidget*>(watched));
            // Queued, so that the window is answered from the event loop once its showing is
            // finished, not from the middle of it. By then it may be gone, hence the QPointer.
            QMetaObject::invokeMethod(
                this, [window] { Answer(window); }, Qt::QueuedConnection);
        }
        return false;
    }

    // Installed at each test's start. Qt moves a filter that is already installed instead of
    // adding it twice, so a window is still seen once.
    void OnTestStart(const testing::TestInfo&) override { qApp->installEventFilter(this); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        unannouncedAnswer = {};
        for (const Expectation& missed : std::exchange(expectations, {}))
            ADD_FAILURE() << "Expected " << missed.what << ", which never opened";
        // Moving the timer into a local destroys it here. It is stopped as soon as a frame is
        // found, so one that is still active never found any.
        if (const auto watch = std::move(modalFrameWatch); watch && watch->isActive())
            ADD_FAILURE() << "Expected a modal frame, which never ran";
    }
};

// Wraps a function for one kind of window into one for any QWidget. A window of another kind is
// not passed on; the false result lets Answer report what was expected and what came.
template <class Window>
void Expect(std::string what, std::function<void(Window&)> use, bool closesItself = false)
{
    expectations.push_back({std::move(what),
                            [use = std::move(use)](QWidget& window) {
                                auto* expected = qobject_cast<Window*>(&window);
                                if (expected)
                                    use(*expected);
                                return expected != nullptr;
                            },
                            closesItself});
}

CFrameWnd* FindModalFrame()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<CFrameWnd*>(window);
        if (frame && frame->IsInModalLoop())
            return frame;
    }
    return nullptr;
}

} // namespace

void WatchDialogs()
{
    // The listener list takes ownership of the watcher and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Watcher);
}

void ExpectMessageBox(const QString& text, BoxAnswer answer)
{
    static const std::map<BoxAnswer, QMessageBox::StandardButton> buttons{{BoxAnswer::Ok, QMessageBox::Ok},
                                                                          {BoxAnswer::Cancel, QMessageBox::Cancel},
                                                                          {BoxAnswer::Yes, QMessageBox::Yes},
                                                                          {BoxAnswer::No, QMessageBox::No},
                                                                          {BoxAnswer::Retry, QMessageBox::Retry}};
    Expect<QMessageBox>("a message box with \"" + text.toStdString() + '"', [=](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(text)) << Describe(box) << " lacks \"" << qPrintable(text) << '"';
        QAbstractButton* button = box.button(buttons.at(answer));
        // This leaves only the lambda. The box stays open, and Answer then reports and dismisses
        // it.
        ASSERT_NE(button, nullptr) << Describe(box) << " does not offer that answer";
        button->click();
    });
}

void ExpectAnyDialog(std::function<void(QDialog&)> use)
{
    Expect<QDialog>("a dialog", std::move(use));
}

void ExpectSelfClosingDialog(std::function<void(QDialog&)> use)
{
    Expect<QDialog>("a dialog that closes by itself", std::move(use), true);
}

void FailWrongDialog(const QDialog& dialog, const std::type_info& expected)
{
    ADD_FAILURE() << "Expected a " << expected.name() << " but got " << Describe(dialog);
}

void ExpectMenu(std::function<void(QMenu&)> use)
{
    Expect<QMenu>("a context menu", [use = std::move(use)](QMenu& menu) {
        use(menu);
        menu.close();
    });
}

void AnswerUnannounced(std::function<void(QWidget&)> answer)
{
    unannouncedAnswer = std::move(answer);
}

// There is a single watch, so only one frame can be awaited at a time: a second call replaces the
// first.
void ExpectModalFrame(std::function<void(CFrameWnd&)> use)
{
    // Polled, since the frame is shown long before its loop starts and message boxes may come in between.
    modalFrameWatch = std::make_unique<QTimer>();
    QObject::connect(modalFrameWatch.get(), &QTimer::timeout, [use = std::move(use)] {
        const QPointer<CFrameWnd> frame = FindModalFrame();
        if (!frame)
            return;
        // Stopped before `use` runs, as that may process events and the timer would fire again in
        // the middle of it. The stop also tells the end of the test that the frame was found.
        modalFrameWatch->stop();
        use(*frame);
        // Lets a close that was only posted take effect before the frame is checked.
        ProcessEvents();
        if (frame && !frame->IsDestroyed()) {
            ADD_FAILURE() << "The test left open " << Describe(*frame);
            frame->DestroyWindow();
        }
    });
    modalFrameWatch->start(1);
}

} // namespace kvx::test
