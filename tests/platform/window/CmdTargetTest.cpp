/*
 * Checks how a command target chooses between two mappings of one command: the one that Base makes
 * for good, and the one that Derived lays over it while a condition holds. Each class counts the
 * runs of its own handlers, so the counters show which of them took a command.
 */
#include "platform/window/CmdTarget.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr CommandId Shared{100};
constexpr CommandId OnlyInMode{101};

// A base that handles one command, and a derived class that takes it over, and another, in one mode only.
class Base : public CCmdTarget {
public:
    Base()
    {
        MapCommand(
            Shared, [this] { ++baseRuns; }, [this] { return baseEnabled; });
    }
    int baseRuns = 0;
    bool baseEnabled = true;
};

class Derived : public Base {
public:
    Derived()
    {
        // Reads the member whenever it is called, so a test can switch the handlers by setting
        // `mode`, without mapping anything again.
        const auto inMode = [this] { return mode; };
        MapCommandWhile(
            Shared, inMode, [this] { ++ownRuns; }, [] { return true; });
        MapCommandWhile(
            OnlyInMode, inMode, [this] { ++ownRuns; }, [] { return true; });
    }
    bool mode = false;
    int ownRuns = 0;
};

TEST(CmdTarget, ACommandTakenOverInAModeIsTheEarlierOneOutsideIt)
{
    Derived target;
    EXPECT_TRUE(target.SendCommand(Shared));
    EXPECT_EQ(target.baseRuns, 1);
    target.baseEnabled = false;
    EXPECT_FALSE(target.QueryCommand(Shared).IsEnabled()) << "the earlier update handler decides outside the mode";
    EXPECT_FALSE(target.QueryCommand(OnlyInMode).IsEnabled()) << "nothing handled it before";
    EXPECT_FALSE(target.SendCommand(OnlyInMode));

    target.mode = true;
    EXPECT_TRUE(target.SendCommand(Shared));
    EXPECT_TRUE(target.SendCommand(OnlyInMode));
    // Both handlers of Derived add to this one counter: one run for each command makes 2.
    EXPECT_EQ(target.ownRuns, 2);
    EXPECT_EQ(target.baseRuns, 1);
}

} // namespace
} // namespace kvx::test
