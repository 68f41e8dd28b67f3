#include "show.h"

#include "parts/sky.h"

#include <algorithm>

namespace Uoskeva {

namespace {

// The launcher's first turn comes this soon after the show starts.
constexpr int32_t FirstLaunchMs = 70;

} // namespace

TShow::TShow(TShowClock& clock) : Clock(clock) {
    SceneCenterX = Scene.Width() / 2;
    TowerX = SceneCenterX - Pictures.Image11.Width() / 2 + 6;
    TowerY = Scene.Height() - Pictures.Image11.Height() - 20;

    Backdrop = std::make_unique<Sprites::TBitmap>(Scene.Width(), Scene.Height());
    Backdrop->Canvas().Brush.Color = Sprites::clBlack;
    Backdrop->Canvas().FillRect(Backdrop->GetRect());
    PaintBackdrop(*Backdrop, Pictures.Image13.Picture);
    Album = std::make_unique<Sprites::TAlbum>(Scene.Canvas(), *Backdrop);
    RegisterCatalogue(*Album, Pictures, Font, TowerX, TowerY);

    // Only the rocket pools draw from the random stream; this order fixes what they get.
    SetUpLetters();
    SetUpTower();
    CreateRocketPools();
    LaunchCursor = 1;
    SetUpStars();

    Scene.OnRepaint = [this] { PaintScene(); };
    Clock.SetLaunchInterval(FirstLaunchMs);
}

TShow::~TShow() {
    FreeScene();
}

// The pools erase their sprites onto the scene, which outlives the album.
void TShow::FreeScene() {
    Album.reset();
    Backdrop.reset();
    RocketPools.fill(nullptr);
    LetterPool = TowerPool = StarPool = nullptr;
}

// Only the last tick of an event is seen: its copies decide which of the others still count.
void TShow::FrameEvent() {
    const Sprites::TAlbumFrame frame(Album.get());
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
    ++StepsRun;
}

bool TShow::LauncherRushed() const {
    return std::any_of(Extras.begin(), Extras.end(),
                       [](const TShowExtra* extra) { return extra->RushesLauncher(); });
}

void TShow::PaintScene() {
    if (Album) Album->Paint(Album->GetRect());
}

void TShow::ValuesChanged() const {
    if (OnValuesChanged) OnValuesChanged();
}

void TShow::SetSpeed(int32_t speed) {
    speed = SpeedRange.Clamp(speed);
    if (speed == SpeedValue) return;
    SpeedValue = speed;
    ValuesChanged();
}

void TShow::SetRockets(int32_t rockets) {
    rockets = RocketsRange.Clamp(rockets);
    if (rockets == RocketsValue) return;
    RocketsValue = rockets;
    ValuesChanged();
}

void TShow::SetTrace(bool on) {
    if (on == TraceOn) return;
    TraceOn = on;
    ValuesChanged();
}

void TShow::AddExtra(TShowExtra& extra) {
    Extras.push_back(&extra);
}

void TShow::RemoveExtra(const TShowExtra& extra) {
    std::erase(Extras, &extra);
}

} // namespace Uoskeva
