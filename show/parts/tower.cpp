// The tower and its stars. The tower normally stands in the background as a decor; on
// "Surprise" the same picture becomes a sprite that climbs out of the top of the scene on four
// flames, falls back, brakes and lands where it stood, and becomes the decor again. The stars
// twinkle in narrow bands along the tower's outline. Each pool's State is its phase.

#include "show.h"
#include "tower_states.h"
#include "tower_year.h"

#include <sprites/tables.h>

#include <array>

namespace Uoskeva {

namespace {

using Sprites::TPool;

using namespace TowerState;

constexpr int32_t Tower = 0; // slot of the tower; the flames follow it
constexpr int32_t FlameCount = 4;
// Under the tower's four feet.
constexpr std::array<std::array<float, 2>, FlameCount> FlameOffsets = {
    {{-2.0f, 233.0f}, {10.0f, 233.0f}, {64.0f, 233.0f}, {76.0f, 233.0f}}};

constexpr float ClimbAccel = -0.001f;
constexpr int32_t TopOfClimb = -300;
constexpr int32_t TurnBelowHome = 60;
constexpr float FallAccel = 0.005f;
constexpr float SinkSpeed = 0.3f;
constexpr int32_t BrakeAboveHome = 30;
// Stands only when braking gives no count of its own.
constexpr int32_t BrakeTicks = 300;
// The tower may leave the scene this far at the top and the bottom.
constexpr int32_t FlightMargin = 100;

constexpr int32_t StarCount = 12;
constexpr char DecorName[] = "Deiffel";

void ShowStars(TPool& stars, bool on) {
    for (int32_t j = 1; j <= stars.Count; ++j)
        stars.SetShown(j, on);
}

void Climb(TPool& tower) {
    if (tower.GetY(Tower) < TopOfClimb) tower.State = Turning;
}

// The tower is far above the scene when it turns, so the turn takes one tick.
void Turn(TPool& tower, int32_t towerY) {
    if (tower.GetY(Tower) < towerY - TurnBelowHome) {
        tower.SetAccel(Tower, 0.0f, FallAccel);
        tower.State = Sinking;
    }
}

void Sink(TPool& tower, int32_t towerY) {
    if (tower.GetSpeedY(Tower) > SinkSpeed) {
        tower.SetSpeed(Tower, 0.0f, SinkSpeed);
        tower.SetAccel(Tower, 0.0f, 0.0f);
    }
    if (tower.GetY(Tower) > towerY - BrakeAboveHome) {
        tower.SetCountdown(Tower, BrakeTicks);
        tower.SetAccel(Tower, 0.0f, tower.BrakeTo(Tower, towerY));
        tower.State = Braking;
    }
}

// A star jumps one time in four; the vertical number is drawn before the horizontal one.
void Twinkle(TPool& stars, int32_t j, int32_t sceneCenterX, int32_t towerY) {
    if (!(Sprites::RandomFloat(0.0f, 8.0f) > 6.0f)) return;
    const int32_t dy = Sprites::RandomInt(-8, 8);
    const int32_t x = sceneCenterX + Sprites::RandomInt(4 - 2 * j, 2 * j - 4);
    stars.MoveTo(j, static_cast<float>(x), static_cast<float>(towerY - 5 + 16 * j + dy));
}

// The decor leaves the background and the sprite takes its place; the repaint wipes the
// decor from the screen.
void TakeOff(TShow& show) {
    TPool& tower = *show.TowerPool;
    show.Album->RemoveDecor(DecorName);
    show.Album->SetBackground(*show.Backdrop);
    show.Scene.Invalidate();
    tower.SetLimits(Tower, Sprites::Rect(0, -FlightMargin, show.Scene.Width(),
                                         show.Scene.Height() + FlightMargin));
    tower.MoveTo(Tower, static_cast<float>(show.TowerX), static_cast<float>(show.TowerY));
    tower.SetEdges(Tower, Sprites::EdgeFree);
    tower.SetSpeed(Tower, 0.0f, 0.0f);
    tower.SetAccel(Tower, 0.0f, ClimbAccel);
    tower.State = Climbing;
}

// The decor goes back exactly where it stood, wherever the sprite stopped; the repaint wipes
// the sprite and its flames, which are no longer animated. Timer1 rests while the background
// changes under the pools.
void Land(TShow& show) {
    const TImage& picture = show.Pictures.Image11;
    show.Album->AddDecor(DecorName, picture.Picture, show.TowerX, show.TowerY, picture.Width(),
                         picture.Height());
    show.Scene.Invalidate();
    show.TowerPool->State = Standing;
    if (show.StarPool) ShowStars(*show.StarPool, true);
    show.Clock.RestartFrames();
}

} // namespace

void TShow::TowerStep() {
    Sound.TowerFlying(TowerPool != nullptr && TowerPool->State != Standing);
    if (!TowerPool || TowerPool->State == Standing) return;
    TowerPool->Animate();
    switch (TowerPool->State) {
    case Climbing:
        Climb(*TowerPool);
        break;
    case Turning:
        Turn(*TowerPool, TowerY);
        break;
    case Sinking:
        Sink(*TowerPool, TowerY);
        break;
    case Braking:
        if (TowerPool->GetCountdown(Tower) <= 0) Land(*this);
        break;
    default:
        break;
    }
}

void TShow::StarStep() {
    if (!StarPool || StarPool->State == StarState::Hidden) return;
    for (int32_t j = 1; j <= StarPool->Count; ++j)
        Twinkle(*StarPool, j, SceneCenterX, TowerY);
    StarPool->Animate();
}

// Timer1 rests while the background changes under the pools.
void TShow::StartSurprise() {
    if (!StarPool || !TowerPool) return;
    ShowStars(*StarPool, false);
    if (TowerPool->State == Standing) TakeOff(*this);
    Clock.RestartFrames();
}

// Stopped stars stay where they are; the next whole repaint leaves them out.
void TShow::SetFlashes(bool on) {
    if (StarPool) StarPool->State = on ? StarState::Twinkling : StarState::Hidden;
    if (on == FlashesOn) return;
    FlashesOn = on;
    ValuesChanged();
}

void TShow::SetUpTower() {
    TowerPool = Album->NewPool(FlameCount);
    TowerPool->Load(Tower, "Eiffel");
    TowerPool->MoveTo(Tower, static_cast<float>(TowerX), static_cast<float>(TowerY));
    for (int32_t j = 1; j <= FlameCount; ++j) {
        TowerPool->Load(j, "flamme");
        TowerPool->SetFrameDelay(j, j + 1);
    }
    for (int32_t j = 1; j <= FlameCount; ++j) {
        const auto& [dx, dy] = FlameOffsets[static_cast<size_t>(j - 1)];
        TowerPool->SetFollow(j, dx, dy, false);
    }
    TowerPool->StartTrail();
    TowerPool->State = Standing;
}

void TShow::SetUpStars() {
    StarPool = Album->NewPool(StarCount);
    StarPool->State = StarState::Twinkling;
    for (int32_t j = 1; j <= StarCount; ++j)
        StarPool->Load(j, "Star1");
}

// The picture is lettered, then the toon cut from it again; the decor goes back into the
// background only while the tower stands (a flying tower's landing puts it back from the
// lettered picture), and the background is rebuilt, as it holds the old year's pixels,
// which the new year's black would let show.
void TShow::ShowYear(int32_t year) {
    TImage& tower = Pictures.Image11;
    LetterTowerYear(tower.Picture, year);
    if (!Album) return;
    if (Sprites::TToon* toon = Album->FindToon("Eiffel"))
        Sprites::CutFrames(*toon, tower.Picture, 1, 1, 1, tower.Width(), tower.Height(), 0,
                           Sprites::clBlack);
    if (!TowerPool || TowerPool->State != Standing || !Backdrop) return;
    Album->AddDecor(DecorName, tower.Picture, TowerX, TowerY, tower.Width(), tower.Height());
    Album->SetBackground(*Backdrop);
    Scene.Invalidate();
}

} // namespace Uoskeva
