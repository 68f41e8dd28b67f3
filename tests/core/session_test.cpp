// One session with no window, as a recording and the page's still pictures hold it: the
// options' settings land in the show, their presses run at their moments on the simulated
// clock, each once, and a screen's rows reach the screen that hosts the session, or nowhere.

#include "core/session/session.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Uoskeva::TPress;
using Uoskeva::TShowOptions;
using Uoskeva::TShowSession;

// A screen that carries out quitting and full screen, and keeps what it was asked.
class TFakeScreen : public Uoskeva::TScreenHost {
  public:
    bool CarriesOut(std::string_view id) const override {
        return id == "quit" || id == "full-screen";
    }
    void CarryOut(std::string_view id) override { Asked.emplace_back(id); }
    bool IsOn(std::string_view) const override { return false; }
    std::vector<std::string> Asked;
};

TShowOptions WithPresses(std::vector<TPress> presses) {
    TShowOptions options;
    options.Presses = std::move(presses);
    return options;
}

class SessionTest : public testing::Test {
  protected:
    void SetUp() override { Sprites::SeedStream(1); }
};

TEST_F(SessionTest, TheOptionsSettingsReachTheShowAndItsCountdown) {
    TShowSession session;
    TShowOptions options;
    options.Speed = 9;
    options.Rockets = 3;
    options.Trace = !options.Trace;
    options.Countdown = true;
    session.ApplyOptions(options);
    EXPECT_EQ(session.Show().Speed(), 9);
    EXPECT_EQ(session.Show().Rockets(), 3);
    EXPECT_EQ(session.Show().Trace(), options.Trace);
    EXPECT_TRUE(session.Countdown().IsOn());
}

// The frame that ends at a press's moment runs it; the frame before does not, and a press
// runs once however often its moment is asked again.
TEST_F(SessionTest, EachPressRunsOnceWhenTheSimulatedClockReachesIt) {
    TShowSession session;
    const bool trace = session.Show().Trace();
    session.ApplyOptions(WithPresses({{1008, "T"}, {1008, "+"}, {2000, "+"}}));
    const int32_t speed = session.Show().Speed();
    session.RunUntil(992);
    session.RunPressesDue();
    EXPECT_EQ(session.Show().Trace(), trace);
    session.RunUntil(1008);
    session.RunPressesDue();
    session.RunPressesDue();
    EXPECT_EQ(session.Show().Trace(), !trace);
    EXPECT_EQ(session.Show().Speed(), speed + 1);
    session.RunPressesDue(2000); // a host on its own clock gives the moment itself
    EXPECT_EQ(session.Show().Speed(), speed + 2);
}

// Options applied again (the page's composer, a second link) schedule their presses afresh.
TEST_F(SessionTest, OptionsAppliedAgainReplaceThePresses) {
    TShowSession session;
    const bool trace = session.Show().Trace();
    session.ApplyOptions(WithPresses({{0, "T"}}));
    session.ApplyOptions(WithPresses({{0, "E"}}));
    session.RunPressesDue();
    EXPECT_EQ(session.Show().Trace(), trace);
}

// With no host a screen's row is a known key that does nothing; with one, the host is asked.
TEST_F(SessionTest, AScreensRowsReachOnlyTheScreenThatHostsTheSession) {
    TShowSession session;
    session.ApplyOptions(WithPresses({{0, "Ctrl+Q"}, {0, "F11"}, {1000, "Ctrl+Q"}}));
    session.RunPressesDue(0);

    TFakeScreen screen;
    session.SetScreen(&screen);
    session.RunPressesDue(1000);
    EXPECT_EQ(screen.Asked, std::vector<std::string>{"quit"});
    EXPECT_TRUE(session.Actions().Run("full-screen"));
    EXPECT_EQ(screen.Asked, (std::vector<std::string>{"quit", "full-screen"}));
}

} // namespace
