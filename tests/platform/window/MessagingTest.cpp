/*
 * Sends and posts messages to windows and checks which handler runs, what it is given and what the
 * sender gets back. The receivers map their handlers when they are built and record each call,
 * while a plain host window records the raw event. A sent message is answered before the call
 * returns; a posted one arrives only when events are processed, so the records are read after
 * that.
 */
#include "platform/window/Messaging.h"
#include "platform/gdi/DC.h"
#include "platform/window/RegisteredMessage.h"
#include "platform/window/Wnd.h"

#include "tests/support/Input.h"

#include <gmock/gmock.h>

#include <thread>
#include <tuple>
#include <vector>

namespace kvx::test {
namespace {

using testing::ElementsAre;

constexpr Message<QString, int> WM_SETLABEL{WM_USER + 1};
constexpr Message<int> WM_DOUBLE{WM_USER + 2};

class Receiver : public QWidget, public CCmdTarget {
public:
    explicit Receiver(QStringList& log) : m_log(log)
    {
        MapMessage(WM_SETLABEL, &Receiver::OnSetLabel);
        MapMessage(WM_DOUBLE, [](int value) { return 2 * value; });
    }

    using CCmdTarget::MarkDestroyed;

private:
    void OnSetLabel(const QString& text, int number) { m_log.append(text + QString::number(number)); }

    QStringList& m_log;
};

class HostWindow : public QWidget {
public:
    std::vector<std::tuple<std::uint32_t, std::uintptr_t, std::intptr_t>> received;

protected:
    void customEvent(QEvent* event) override
    {
        if (const auto* message = CHostMessageEvent::From(event))
            received.emplace_back(message->message, message->wParam, message->lParam);
    }
};

TEST(Messaging, SendReturnsTheHandlersResult)
{
    QStringList log;
    Receiver receiver(log);
    // The handler returns nothing, yet the sender gets 1 because the message was handled. A
    // message with no handler gives 0, and so does a null window.
    EXPECT_EQ(SendMessage(&receiver, WM_SETLABEL, "page ", 3), 1);
    EXPECT_THAT(log, ElementsAre("page 3"));
    EXPECT_EQ(SendMessage(&receiver, WM_DOUBLE, 21), 42);
    EXPECT_EQ(SendMessage(&receiver, WM_CLOSE), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_DOUBLE, 21), 0);
}

TEST(Messaging, PostsFromAWorkerArriveInOrderOnTheEventLoop)
{
    QStringList log;
    Receiver receiver(log);
    std::thread([window = QPointer<QWidget>(&receiver)] {
        PostMessage(window, WM_SETLABEL, "a", 1);
        PostMessage(window, WM_SETLABEL, "b", 2);
    }).join();
    // The worker has ended and both posts are queued, but posting must not run the handler on the
    // worker's thread.
    EXPECT_TRUE(log.isEmpty());
    ProcessEvents();
    EXPECT_THAT(log, ElementsAre("a1", "b2"));
}

TEST(Messaging, PostsToWindowsThatHaveGoneAreDropped)
{
    QStringList log;
    auto deleted = std::make_unique<Receiver>(log);
    Receiver closed(log);
    Receiver insideClosed(log);
    // The child is declared after its parent and so is destroyed before it. In the other order the
    // parent would delete an object that lives on the stack.
    insideClosed.setParent(&closed);
    for (Receiver* receiver : {deleted.get(), &closed, &insideClosed})
        PostMessage(receiver, WM_SETLABEL, "late", 0);

    deleted.reset();
    // Only the parent is marked; the child inside it must lose its message as well.
    closed.MarkDestroyed();
    ProcessEvents();
    EXPECT_TRUE(log.isEmpty());
}

TEST(Messaging, AHostGetsOneKindOfEventEvenWhileDisabled)
{
    HostWindow host;
    // Qt withholds mouse events from a disabled widget, but these messages travel as custom events
    // and still arrive.
    host.setEnabled(false);
    PostMessage(&host, WM_COMMAND, 4711);
    PostMessage(&host, WM_RBUTTONDOWN, HostKey::Shift, 0x00200010);
    ProcessEvents();
    // Shift arrives as 4, the packed position comes through unchanged, and a parameter left out is
    // 0.
    EXPECT_THAT(host.received, ElementsAre(std::tuple(0x0111U, 4711U, 0), std::tuple(0x0204U, 4U, 0x00200010)));
}

class RegisteredReceiver : public CWnd {
public:
    explicit RegisteredReceiver(RegisteredMessage message)
    {
        MapMessage(message, [this](std::uintptr_t first, std::intptr_t second) {
            received.emplace_back(first, second);
            return 1;
        });
    }

    std::vector<std::pair<std::uintptr_t, std::intptr_t>> received;

protected:
    void OnPaint(CDC&) override {}
};

TEST(Messaging, RegisteredNumbersEndAt0xFFFFAndANameBeyondGetsNone)
{
    const std::uint32_t kept = RegisterMessage(u"KvxTestKept").number;
    std::uint32_t last = kept;
    // The numbers from 0xC000 to 0xFFFF are 0x4000 in all, so 0x4001 names are sure to run past
    // the end. The loop stops at the first name that gets 0, and `last` keeps the number before
    // it.
    for (int name = 0; name <= 0x4000; ++name) {
        const std::uint32_t number = RegisterMessage(QStringLiteral("KvxTest%1").arg(name)).number;
        if (number == 0)
            break;
        last = number;
    }
    EXPECT_EQ(last, LastRegisteredMessage);
    EXPECT_EQ(RegisterWindowMessage("KvxTestOneTooMany"), 0U);
    EXPECT_FALSE(IsRegisteredMessage(0));
    // The names that have numbers keep them.
    EXPECT_EQ(RegisterMessage(u"kvxtestkept").number, kept);
    EXPECT_TRUE(IsRegisteredMessage(LastRegisteredMessage));
}

TEST(Messaging, RegisteredNamesKeepTheirNumbersAndOnlyThoseReachAModuleWindow)
{
    const RegisteredMessage first = RegisterMessage(u"KvxTestFirst");
    const RegisteredMessage second = RegisterMessage(u"KvxTestSecond");
    EXPECT_GE(first.number, FirstRegisteredMessage);
    EXPECT_NE(first.number, second.number);
    EXPECT_EQ(RegisterMessage(u"KvxTestFirst").number, first.number);
    // Names are compared without regard to case, through either function.
    EXPECT_EQ(RegisterMessage(u"kvxtestfirst").number, first.number);
    EXPECT_EQ(RegisterWindowMessage("KVXTESTSECOND"), second.number);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0U);
    EXPECT_EQ(RegisterWindowMessage(""), 0U);
    EXPECT_TRUE(IsRegisteredMessage(second.number));
    EXPECT_FALSE(IsRegisteredMessage(first.number + 0x1000));

    // A host only has the event to send; the window answers the registered number and ignores any other.
    RegisteredReceiver receiver(first);
    CHostMessageEvent registered(first.number, 7, -3);
    CHostMessageEvent unregistered(first.number + 0x1000, 8, 0);
    // A fixed command number is passed over too, since this window maps nothing but the registered
    // one.
    CHostMessageEvent fixed(HostMessage::Command, 9, 0);
    for (CHostMessageEvent* event : {&registered, &unregistered, &fixed})
        QCoreApplication::sendEvent(&receiver, event);
    // The -3 shows that the second parameter keeps its sign on the way.
    EXPECT_THAT(receiver.received, ElementsAre(std::pair<std::uintptr_t, std::intptr_t>(7, -3)));
}

} // namespace
} // namespace kvx::test
