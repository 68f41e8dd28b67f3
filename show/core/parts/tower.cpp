#include "tower.h"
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

} // namespace

TTower::TTower(const TTowerSetting& setting) : Setting(setting) {
    TowerPool = Setting.Album.NewPool(FlameCount);
    TowerPool->Load(Tower, "Eiffel");
    TowerPool->MoveTo(Tower, static_cast<float>(Setting.X), static_cast<float>(Setting.Y));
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

// The decor leaves the background and the sprite takes its place; the repaint wipes the
// decor from the screen.
void TTower::TakeOff() {
    if (TowerPool->State != Standing) return;
    TPool& tower = *TowerPool;
    Setting.Album.RemoveDecor(DecorName);
    Setting.Album.SetBackground(Setting.Backdrop);
    Setting.Scene.Invalidate();
    tower.SetLimits(Tower, Sprites::Rect(0, -FlightMargin, Setting.Scene.Width(),
                                         Setting.Scene.Height() + FlightMargin));
    tower.MoveTo(Tower, static_cast<float>(Setting.X), static_cast<float>(Setting.Y));
    tower.SetEdges(Tower, Sprites::EdgeFree);
    tower.SetSpeed(Tower, 0.0f, 0.0f);
    tower.SetAccel(Tower, 0.0f, ClimbAccel);
    tower.State = Climbing;
}

// The decor goes back exactly where it stood, wherever the sprite stopped; the repaint wipes
// the sprite and its flames, which are no longer animated. Timer1 rests while the background
// changes under the pools.
void TTower::Land() {
    const TImage& picture = Setting.Picture;
    Setting.Album.AddDecor(DecorName, picture.Picture, Setting.X, Setting.Y, picture.Width(),
                           picture.Height());
    Setting.Scene.Invalidate();
    TowerPool->State = Standing;
    Setting.Clock.RestartFrames();
}

bool TTower::TowerStep() {
    Setting.Cues.TowerFlying(TowerPool->State != Standing);
    if (TowerPool->State == Standing) return false;
    TowerPool->Animate();
    switch (TowerPool->State) {
    case Climbing:
        Climb(*TowerPool);
        break;
    case Turning:
        Turn(*TowerPool, Setting.Y);
        break;
    case Sinking:
        Sink(*TowerPool, Setting.Y);
        break;
    case Braking:
        if (TowerPool->GetCountdown(Tower) > 0) break;
        Land();
        return true;
    default:
        break;
    }
    return false;
}

// The picture is lettered, then the toon cut from it again; the decor goes back into the
// background only while the tower stands (a flying tower's landing puts it back from the
// lettered picture), and the background is rebuilt, as it holds the old year's pixels,
// which the new year's black would let show.
void TTower::ShowYear(int32_t year) {
    TImage& tower = Setting.Picture;
    LetterTowerYear(tower.Picture, year);
    if (Sprites::TToon* toon = Setting.Album.FindToon("Eiffel"))
        Sprites::CutFrames(*toon, tower.Picture, 1, 1, 1, tower.Width(), tower.Height(), 0,
                           Sprites::clBlack);
    if (TowerPool->State != Standing) return;
    Setting.Album.AddDecor(DecorName, tower.Picture, Setting.X, Setting.Y, tower.Width(),
                           tower.Height());
    Setting.Album.SetBackground(Setting.Backdrop);
    Setting.Scene.Invalidate();
}

TStars::TStars(Sprites::TAlbum& album, int32_t towerCenterX, int32_t towerY)
    : CenterX(towerCenterX), TowerY(towerY) {
    StarPool = album.NewPool(StarCount);
    StarPool->State = StarState::Twinkling;
    for (int32_t j = 1; j <= StarCount; ++j)
        StarPool->Load(j, "Star1");
}

void TStars::StarStep() {
    if (StarPool->State == StarState::Hidden) return;
    for (int32_t j = 1; j <= StarPool->Count; ++j)
        Twinkle(*StarPool, j, CenterX, TowerY);
    StarPool->Animate();
}

void TStars::SetTwinkling(bool on) {
    StarPool->State = on ? StarState::Twinkling : StarState::Hidden;
}

bool TStars::Twinkling() const {
    return StarPool->State == StarState::Twinkling;
}

void TStars::Show(bool on) {
    ShowStars(*StarPool, on);
}

} // namespace Uoskeva
