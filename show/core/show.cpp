#include "show.h"

#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/rockets.h"
#include "core/parts/sky.h"
#include "core/parts/tower.h"

#include <algorithm>

namespace Uoskeva {

namespace {

// The launcher's first turn comes this soon after the show starts.
constexpr int32_t FirstLaunchMs = 70;

// The tower stands on the scene's centre line, a little right of it, 20 pixels above the
// bottom.
int32_t TowerLeft(const TPictures& pictures, int32_t sceneCenterX) {
    return sceneCenterX - pictures.Image11.Width() / 2 + 6;
}

int32_t TowerTop(const TPictures& pictures, int32_t sceneHeight) {
    return sceneHeight - pictures.Image11.Height() - 20;
}

} // namespace

// Declared in the order they are made: only the rocket pools draw from the random stream,
// and the order of the pools in the album is the order they are drawn in.
struct TShow::TParts {
    TGreeting Greeting;
    TTower Tower;
    TRockets Rockets;
    TLauncher Launcher;
    TStars Stars;

    TParts(Sprites::TAlbum& album, const TTowerSetting& tower, const Sprites::TFont& font,
           TOwnGreeting& ownWords, TShowCues& cues, int32_t sceneCenterX)
        : Greeting(album, font, ownWords, sceneCenterX, cues), Tower(tower), Rockets(album, cues),
          Launcher(Rockets, Tower, Greeting, sceneCenterX, tower.Scene.Height()),
          Stars(album, sceneCenterX, tower.Y) {}
};

TShow::TShow(TShowClock& clock) : ShowClock(clock) {
    const int32_t towerX = TowerLeft(BuiltInPictures, SceneCenterX());
    const int32_t towerY = TowerTop(BuiltInPictures, SceneBuffers.Height());
    Sky = std::make_unique<TSky>(SceneBuffers.Width(), SceneBuffers.Height(),
                                 BuiltInPictures.Image13.Picture);
    SceneAlbum = std::make_unique<Sprites::TAlbum>(SceneBuffers.Canvas(), Sky->Backdrop());
    RegisterCatalogue(*SceneAlbum, BuiltInPictures, Font, towerX, towerY);
    const TTowerSetting tower{*SceneAlbum,     BuiltInPictures.Image11,
                              Sky->Backdrop(), SceneBuffers,
                              ShowClock,       Cues,
                              towerX,          towerY};
    Parts = std::make_unique<TParts>(*SceneAlbum, tower, Font, OwnWords, Cues, SceneCenterX());

    SceneBuffers.PaintWith(SceneAlbum.get());
    ShowClock.SetLaunchInterval(FirstLaunchMs);
}

TShow::~TShow() {
    FreeScene();
}

// The pools erase their sprites onto the scene, which outlives the album.
void TShow::FreeScene() {
    Parts.reset();
    SceneBuffers.PaintWith(nullptr);
    SceneAlbum.reset();
    Sky.reset();
}

const Sprites::TBitmap* TShow::Backdrop() const {
    return Sky ? &Sky->Backdrop() : nullptr;
}

TGreeting& TShow::Greeting() const {
    return Parts->Greeting;
}
TTower& TShow::Tower() const {
    return Parts->Tower;
}
TStars& TShow::Stars() const {
    return Parts->Stars;
}
TRockets& TShow::RocketPools() const {
    return Parts->Rockets;
}
TLauncher& TShow::Launcher() const {
    return Parts->Launcher;
}

// The ticks run their copies as they come. Gathering them in a frame of the album and leaving
// out those nobody sees moves a ninth of the pixels, but finding them costs more than the
// copies of the show's small sprites save (docs/performance.md).
void TShow::FrameEvent() {
    for (int32_t i = 0; i < SpeedValue; ++i)
        Tick();
}

void TShow::Tick() {
    for (TShowExtra* extra : Extras)
        extra->Step(); // first, so the pools after it draw their sprites over it
    GreetingStep();
    RocketStep();
    TowerStep();
    StarStep();
    ++Steps;
}

void TShow::GreetingStep() {
    if (Parts) Parts->Greeting.GreetingStep();
}

void TShow::RocketStep() {
    if (Parts) Parts->Rockets.RocketStep(TraceOn);
}

void TShow::TowerStep() {
    if (Parts && Parts->Tower.TowerStep()) Parts->Stars.Show(true);
}

void TShow::StarStep() {
    if (Parts) Parts->Stars.StarStep();
}

// The launcher's turn, and its wait to the next, which an addition may cut short.
void TShow::LaunchEvent() {
    if (!Parts) return;
    ShowClock.SetLaunchInterval(
        Parts->Launcher.LaunchEvent(RocketsValue, TraceOn, LauncherRushed()));
}

bool TShow::LauncherRushed() const {
    return std::any_of(Extras.begin(), Extras.end(),
                       [](const TShowExtra* extra) { return extra->RushesLauncher(); });
}

void TShow::PaintScene() {
    SceneBuffers.PaintWhole();
}

void TShow::NotifyValuesChanged() const {
    ValuesChanged.Notify();
}

void TShow::SetSpeed(int32_t speed) {
    speed = SpeedRange.Clamp(speed);
    if (speed == SpeedValue) return;
    SpeedValue = speed;
    NotifyValuesChanged();
}

void TShow::SetRockets(int32_t rockets) {
    rockets = RocketsRange.Clamp(rockets);
    if (rockets == RocketsValue) return;
    RocketsValue = rockets;
    NotifyValuesChanged();
}

void TShow::SetTrace(bool on) {
    if (on == TraceOn) return;
    TraceOn = on;
    NotifyValuesChanged();
}

// The stars' own phase is the one record of it.
bool TShow::Flashes() const {
    return Parts ? Parts->Stars.Twinkling() : FlashesDefault;
}

void TShow::SetFlashes(bool on) {
    if (!Parts || on == Flashes()) return;
    Parts->Stars.SetTwinkling(on);
    NotifyValuesChanged();
}

// "Effacer traces": every rocket pool emptied; killing a traced spark leaves its pixels, and
// only a whole repaint takes them away.
void TShow::ClearTraces() {
    SetTrace(false);
    if (Parts) Parts->Rockets.KillAll();
    SceneBuffers.Invalidate();
    ShowClock.RestartLaunchWait();
}

void TShow::StartGreeting() {
    if (Parts) Parts->Greeting.StartGreeting();
}

// Timer1 rests while the background changes under the pools.
void TShow::StartSurprise() {
    if (!Parts) return;
    Parts->Stars.Show(false);
    Parts->Tower.TakeOff();
    ShowClock.RestartFrames();
}

void TShow::ShowYear(int32_t year) {
    if (Parts) Parts->Tower.ShowYear(year);
}

void TShow::AddExtra(TShowExtra& extra) {
    Extras.push_back(&extra);
}

void TShow::RemoveExtra(const TShowExtra& extra) {
    std::erase(Extras, &extra);
}

} // namespace Uoskeva
