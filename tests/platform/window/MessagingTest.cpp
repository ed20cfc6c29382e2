#include "platform/window/Messaging.h"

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
    insideClosed.setParent(&closed);
    for (Receiver* receiver : {deleted.get(), &closed, &insideClosed})
        PostMessage(receiver, WM_SETLABEL, "late", 0);

    deleted.reset();
    closed.MarkDestroyed();
    ProcessEvents();
    EXPECT_TRUE(log.isEmpty());
}

TEST(Messaging, AHostGetsOneKindOfEventEvenWhileDisabled)
{
    HostWindow host;
    host.setEnabled(false);
    PostMessage(&host, WM_COMMAND, 4711);
    PostMessage(&host, WM_RBUTTONDOWN, HostKey::Shift, 0x00200010);
    ProcessEvents();
    EXPECT_THAT(host.received, ElementsAre(std::tuple(0x0111U, 4711U, 0), std::tuple(0x0204U, 4U, 0x00200010)));
}

} // namespace
} // namespace kvx::test
