#include "countdown_show.h"

#include "click_launch.h"
#include "countdown_states.h"
#include "countdown_zone.h"

namespace Uoskeva {

namespace {

constexpr int64_t RushMs = 60 * 1000;
constexpr int32_t FastestLaunchMs = 80; // the launcher's shortest interval

} // namespace

TCountdownShow::TCountdownShow(TShow& show) : Show(show) {
    Show.AddExtra(*this);
}

TCountdownShow::~TCountdownShow() {
    Show.RemoveExtra(*this);
}

void TCountdownShow::Start(std::optional<TTimeOfDay> time) {
    if (!Show.Album()) return;
    if (!Glyphs) Glyphs = std::make_unique<TCountdownGlyphs>(*Show.Album(), Show.SceneCenterX());
    Glyphs->Clear();
    Time = time;
    Countdown.Start(CountdownTarget(Countdown.Now(), Time, Zone));
    Shown = {};
    Glyphs->Pool().State = CountdownState::Counting;
}

void TCountdownShow::Stop() {
    if (!Glyphs) return;
    Glyphs->Clear();
    Glyphs->Pool().State = CountdownState::Off;
    Shown = {};
}

void TCountdownShow::Toggle() {
    if (IsOn())
        Stop();
    else
        Start(Time);
}

bool TCountdownShow::IsOn() const {
    return Glyphs && Glyphs->Pool().State == CountdownState::Counting;
}

void TCountdownShow::Step() {
    if (!Glyphs) return;
    Sprites::TPool& pool = Glyphs->Pool();
    switch (pool.State) {
    case CountdownState::Counting:
        Count();
        break;
    case CountdownState::Bursting:
        if (!Glyphs->FadeSparks()) pool.State = CountdownState::Off;
        break;
    default:
        return; // nothing in the sky, nothing to animate
    }
    pool.Animate();
}

// Whatever the clock did since the last step (ran, jumped, or slept with the machine), what
// is left is read from it afresh.
void TCountdownShow::Count() {
    const int64_t remaining = Countdown.RemainingMs();
    if (remaining <= 0) {
        Finale();
        return;
    }
    const TCountdownFace face = FaceFor(remaining);
    if (face == Shown) {
        Glyphs->KeepWhole();
        return;
    }
    Glyphs->Show(face);
    Shown = face;
}

// Leaving Counting here is what makes the finale run once.
void TCountdownShow::Finale() {
    Glyphs->Burst();
    Glyphs->Pool().State = CountdownState::Bursting;
    Shown = {};
    FireEveryIdleRocketPool(Show);
    Show.StartGreeting();
    FinaleAt = Countdown.Now();
    // The launcher may be in a long pause; the rush starts now, not after it.
    Show.Clock().SetLaunchInterval(FastestLaunchMs);
}

// A clock set back before midnight ends the rush rather than stretching it.
bool TCountdownShow::InFinaleRush() const {
    if (!FinaleAt) return false;
    const int64_t since = Countdown.Now() - *FinaleAt;
    return since >= 0 && since < RushMs;
}

} // namespace Uoskeva
