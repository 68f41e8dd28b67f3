// Rockets fired by a click on the scene: one rocket, straight up from the bottom, bursting
// where the click was; nothing at all when every rocket pool is busy or the click is not a
// left click inside the scene; and the finale's fan, which uses the same aimed rockets.
// What a launch does to the show runs on a show with no window; only turning a click into a
// scene point needs the window and its views.

#include "core/newyear/click_launch.h"
#include "core/parts/launcher.h"
#include "core/parts/rocket_states.h"
#include "desktop/form.h"
#include "desktop/present/present_view.h"
#include "desktop/steer/click_steering.h"
#include "form_steering.h"
#include "show_under_test.h"
#include "test_support.h"

#include <sprites/tables.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Sprites::TPool;
using Uoskeva::TForm1;
using Uoskeva::TShow;
namespace RocketState = Uoskeva::RocketState;

TPool& PoolOf(const TShow& show, int32_t k) {
    return *show.RocketPools().Pool(k);
}

// Runs rocket steps until pool K leaves its flight; where its rocket was then.
std::array<int32_t, 2> FlyToBurst(TShow& show, int32_t k) {
    TPool& pool = PoolOf(show, k);
    for (int32_t step = 0; step < 1000 && pool.State == RocketState::AimedRising; ++step)
        show.RocketStep();
    EXPECT_EQ(pool.State, RocketState::CloudWaiting);
    return {pool.GetX(0), pool.GetY(0)};
}

// The stream's draws are the same for every test, and the suite's stream is left as found.
class StreamSeeded : public testing::Test {
  protected:
    StreamSeeded() { Sprites::SeedStream(31); }

  private:
    TestSupport::TSavedStream SavedStream;
};

class ClickLaunchTest : public StreamSeeded {
  protected:
    ClickLaunchTest() : Run(std::make_unique<TShowUnderTest>()) {}

    TShow& Show() const { return Run->Show; }
    TPool& Pool(int32_t k) const { return PoolOf(Run->Show, k); }
    std::array<int32_t, 2> FlyToBurst(int32_t k) const { return ::FlyToBurst(Run->Show, k); }

    struct TPoolLook {
        int32_t State;
        int32_t Sprites;
        bool operator==(const TPoolLook&) const = default;
    };
    std::vector<TPoolLook> Look() const {
        std::vector<TPoolLook> look;
        for (int32_t k = 1; k <= 8; ++k)
            look.push_back({Pool(k).State, Pool(k).CountSprites()});
        return look;
    }

    std::unique_ptr<TShowUnderTest> Run;
};

TEST_F(ClickLaunchTest, OneRocketRisesStraightAndBurstsWhereTheClickWas) {
    struct TPoint {
        int32_t X, Y;
    };
    // High, middle, just above the start, below the start line, both edges.
    const TPoint clicks[] = {{300, 100}, {150, 200}, {450, 360}, {40, 380}, {0, 0}, {604, 385}};
    for (const TPoint& click : clicks) {
        SCOPED_TRACE(std::to_string(click.X) + "," + std::to_string(click.Y));
        Run = std::make_unique<TShowUnderTest>();
        const int32_t cursor = Show().Launcher().Cursor();
        const int32_t interval = Run->Clock.LaunchIntervalMs();
        const int64_t due = Run->Clock.LaunchDueMs();

        ASSERT_TRUE(Uoskeva::LaunchAt(Show(), click.X, click.Y));

        ASSERT_EQ(Pool(1).State, RocketState::AimedRising);
        EXPECT_EQ(Pool(1).CountSprites(), 1);
        for (int32_t k = 2; k <= 8; ++k)
            EXPECT_EQ(Pool(k).State, RocketState::Idle) << "pool " << k;
        EXPECT_EQ(Pool(1).GetY(0), std::max(click.Y - 4, Show().Scene().Height() - 20));
        EXPECT_EQ(Pool(1).GetSpeedX(0), 0.0f) << "straight up";
        EXPECT_EQ(Show().Launcher().Cursor(), cursor) << "the launcher's rhythm is its own";
        EXPECT_EQ(Run->Clock.LaunchIntervalMs(), interval);
        EXPECT_EQ(Run->Clock.LaunchDueMs(), due);

        const auto [x, y] = FlyToBurst(1);
        EXPECT_LE(std::abs(x + 4 - click.X), 1);
        EXPECT_LE(std::abs(y + 4 - click.Y), 1);
        EXPECT_EQ(Pool(1).CountSprites(), Pool(1).Count + 1) << "a whole cloud";
    }
}

TEST_F(ClickLaunchTest, TheCloudFadesAndThePoolRestsAsAfterAnyRocket) {
    ASSERT_TRUE(Uoskeva::LaunchAt(Show(), 300, 150));
    FlyToBurst(1);
    for (int32_t step = 0; step < 1000 && Pool(1).State != RocketState::Idle; ++step)
        Show().RocketStep();
    EXPECT_EQ(Pool(1).State, RocketState::Idle);
    EXPECT_EQ(Pool(1).CountSprites(), 0);
}

TEST_F(ClickLaunchTest, TakesTheFirstIdlePoolAndNothingWhenAllAreBusy) {
    for (int32_t k = 1; k <= 8; ++k)
        if (k != 6) Pool(k).State = RocketState::SparksFading;
    EXPECT_TRUE(Uoskeva::LaunchAt(Show(), 200, 200));
    EXPECT_EQ(Pool(6).State, RocketState::AimedRising);

    const auto before = Look();
    const int32_t cursor = Sprites::StreamCursor;
    EXPECT_FALSE(Uoskeva::LaunchAt(Show(), 300, 100));
    EXPECT_FALSE(Uoskeva::LaunchAt(Show(), 300, 100)) << "a refused click is not queued";
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(Sprites::StreamCursor, cursor);
}

TEST_F(ClickLaunchTest, OnlyAPointInsideTheSceneFires) {
    const auto before = Look();
    EXPECT_FALSE(Uoskeva::LaunchAt(Show(), -1, 100));
    EXPECT_FALSE(Uoskeva::LaunchAt(Show(), 605, 100));
    EXPECT_FALSE(Uoskeva::LaunchAt(Show(), 300, 386));
    EXPECT_EQ(Look(), before);
}

TEST_F(ClickLaunchTest, FinaleFiresEveryIdlePoolInARowAcrossTheSky) {
    Pool(2).State = RocketState::Rising;
    Pool(5).State = RocketState::SparksFading;
    EXPECT_EQ(Uoskeva::FireEveryIdleRocketPool(Show()), 6);
    EXPECT_EQ(Pool(2).State, RocketState::Rising);
    EXPECT_EQ(Pool(5).State, RocketState::SparksFading);

    const std::array<int32_t, 6> fired = {1, 3, 4, 6, 7, 8};
    std::array<int32_t, 9> burstY{};
    int32_t lastX = -1;
    for (const int32_t k : fired) {
        EXPECT_EQ(Pool(k).State, RocketState::AimedRising);
        EXPECT_GT(Pool(k).GetX(0), lastX) << "pool " << k;
        lastX = Pool(k).GetX(0);
    }
    for (int32_t step = 0; step < 1000; ++step) {
        Show().RocketStep();
        for (const int32_t k : fired)
            if (Pool(k).State == RocketState::CloudWaiting && burstY[size_t(k)] == 0)
                burstY[size_t(k)] = Pool(k).GetY(0) + 4;
    }
    for (const int32_t k : fired) {
        EXPECT_GE(burstY[size_t(k)], 59) << "pool " << k;
        EXPECT_LE(burstY[size_t(k)], 150) << "pool " << k;
    }
}

// The window's part: which presses on the scene widget and its views become a launch, and at
// which scene point.
class ClickLaunchWindowTest : public StreamSeeded {
  protected:
    ClickLaunchWindowTest() : Form(FormSteering::QuietForm()) {}

    TPool& Pool(int32_t k) const { return PoolOf(Form->Show, k); }

    void Press(int32_t x, int32_t y, Qt::MouseButton button = Qt::LeftButton) const {
        const QPointF at(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, Form->PaintBox1.mapToGlobal(at), button,
                          button, Qt::NoModifier);
        QCoreApplication::sendEvent(&Form->PaintBox1, &press);
    }

    std::unique_ptr<TForm1> Form;
};

// The paint box shows the scene at its own size: its pixel is the scene's, to the edges.
TEST_F(ClickLaunchWindowTest, OnlyALeftClickOnTheSceneFiresAtThePixelUnderThePointer) {
    Press(300, 100, Qt::RightButton); // the context menu's
    Press(300, 100, Qt::MiddleButton);
    for (int32_t k = 1; k <= 8; ++k)
        EXPECT_EQ(Pool(k).State, RocketState::Idle) << "pool " << k;
    const int32_t interval = Form->Timer2.Interval();

    Press(0, 0);
    Press(Form->PaintBox1.width() - 1, Form->PaintBox1.height() - 1);
    Press(300, 100);
    ASSERT_EQ(Pool(1).State, RocketState::AimedRising);
    ASSERT_EQ(Pool(2).State, RocketState::AimedRising);
    ASSERT_EQ(Pool(3).State, RocketState::AimedRising);
    EXPECT_EQ(Pool(4).State, RocketState::Idle);
    EXPECT_EQ(Pool(1).GetX(0) + 4, 0);
    EXPECT_EQ(Pool(2).GetX(0) + 4, 604);
    EXPECT_EQ(Pool(3).GetX(0) + 4, 300);
    EXPECT_EQ(Form->Timer2.Interval(), interval) << "the launcher's rhythm is its own";

    const auto [x, y] = FlyToBurst(Form->Show, 3);
    EXPECT_EQ(x + 4, 300);
    EXPECT_LE(std::abs(y + 4 - 100), 1);
}

// Full screen, smoothly fitted: the view's pixels are not the scene's, the point under the
// pointer is; the black around the scene fires nothing.
TEST_F(ClickLaunchWindowTest, AClickInAScaledViewFiresAtTheScenePointUnderThePointer) {
    Form->Views.SetScaleMode(Uoskeva::TScaleMode::Fit);
    Form->Views.SetFullScreen(true);
    Uoskeva::TSceneView* view = Form->Views.FullScreenView();
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();
    const QRect place = view->Scaler().Placement();
    ASSERT_GT(place.width(), Form->PaintBox1.width()) << "the view scales the scene";

    const auto viewPoint = [&](double x, double y) {
        return QPointF(place.left() + (x + 0.5) * place.width() / Form->PaintBox1.width(),
                       place.top() + (y + 0.5) * place.height() / Form->PaintBox1.height());
    };
    const auto press = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    if (place.top() > 0) press(QPointF(place.center().x(), place.top() - 1.0));
    if (place.left() > 0) press(QPointF(place.left() - 1.0, place.center().y()));
    EXPECT_EQ(Pool(1).State, RocketState::Idle) << "a click beside the scene";

    press(viewPoint(300, 100));
    ASSERT_EQ(Pool(1).State, RocketState::AimedRising);
    const auto [x, y] = FlyToBurst(Form->Show, 1);
    EXPECT_EQ(x + 4, 300);
    EXPECT_LE(std::abs(y + 4 - 100), 1);
    Form->Views.SetFullScreen(false);
}

} // namespace
