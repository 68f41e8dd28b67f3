#include "page_show.h"

#include "actions/press_schedule.h"
#include "actions/show_actions.h"
#include "newyear/click_launch.h"
#include "newyear/countdown_show.h"
#include "parts/greeting.h"
#include "parts/greeting_text.h"
#include "parts/launcher.h"
#include "parts/rocket_states.h"
#include "parts/tower.h"
#include "platform/time_zones.h"
#include "show.h"
#include "show_driver.h"
#include "sim_clock.h"

#include <sprites/tables.h>

#include <algorithm>
#include <variant>

namespace Uoskeva::Web {

// The show's core put together for the page: its driver (on the page's clock, or on a
// simulated one for a still picture), its countdown, its actions and the presses the link
// asks for.
class TPageShow::TParts {
  public:
    TParts(const TLinkOptions& options, TPageSound& sound, bool still)
        : Driver(still ? std::make_unique<TShowDriver>()
                       : std::make_unique<TShowDriver>(PageClock)),
          Show(Driver->Show()), Countdown(Show), Actions({Show, Driver->Sound(), Countdown}),
          Presses(Actions, TablePresses(options.Presses)) {
        Driver->Sound().UseSinkMaker(sound.SinkMaker());
        // A still picture counts on the show's own time, as a recording does.
        if (still)
            Countdown.SetClock([driver = Driver.get(), start = TimeZones().NowMs()] {
                return start + driver->NowMs();
            });
        Apply(options);
    }

    void Apply(const TLinkOptions& options) {
        if (options.Speed) Show.SetSpeed(*options.Speed);
        if (options.Rockets) Show.SetRockets(*options.Rockets);
        if (options.Trace) Show.SetTrace(*options.Trace);
        if (options.Flashes) Show.SetFlashes(*options.Flashes);
        if (options.Sound) Driver->Sound().SetOn(*options.Sound);
        if (options.Year) Show.ShowYear(*options.Year);
        if (!options.Greeting.empty()) SetWords(options.Greeting);
        if (!options.Zone.empty()) Countdown.SetZone(options.Zone);
        if (options.Countdown) Countdown.Start(options.CountdownTime);
    }

    // The greeting's next words, cut into characters as the desktop cuts them; the reason
    // they cannot be a greeting, or "".
    std::string SetWords(const std::string& words) {
        auto read = ReadGreeting(words);
        if (const auto* why = std::get_if<std::string>(&read)) return "greeting " + *why;
        auto& characters = std::get<TGreetingCharacters>(read);
        // As the desktop refuses them: a letter no font has would fly as an empty box.
        if (const auto undrawn = UndrawnCharacter(characters, Show.GreetingFont()))
            return "greeting takes letters that a font draws; no installed font draws " +
                   DescribeCharacter(*undrawn);
        Show.OwnGreeting().SetWords(std::move(characters));
        return "";
    }

    int32_t BusyRocketPools() const {
        return RocketPoolCount - int32_t(Show.Launcher().FreePools().size());
    }

    TPageClock PageClock; // before the driver, which may run on it
    std::unique_ptr<TShowDriver> Driver;
    TShow& Show;
    TCountdownShow Countdown;
    TShowActions Actions;
    TPressSchedule Presses;
    std::unique_ptr<TPageScreen> Screen; // none for a still picture, as none in a recording

  private:
    static std::vector<TPress> TablePresses(const std::vector<TLinkPress>& presses) {
        std::vector<TPress> table;
        for (const TLinkPress& press : presses)
            table.push_back({press.AtMs, press.Key});
        return table;
    }
};

TPageShow::TPageShow(const TLinkOptions& options)
    : Pixels(TShow::SceneWidth, TShow::SceneHeight), Still(options.Still) {
    // Both sources of chance, as the desktop seeds them, before the pools take their sizes.
    if (options.Seed) {
        Sprites::SeedStream(*options.Seed);
        SeedStartAngles(*options.Seed);
    }
    Parts = std::make_unique<TParts>(options, Sound, Still);
    Parts->Driver->AfterEvent().Add([this](TShowDriver::TEvent) { TakeChanges(); });
    TakeChanges(); // the first picture, as a view's first paint draws it
    if (Still) RunStill(options.DurationMs);
}

TPageShow::~TPageShow() = default;

// A recording's order of one display frame: the presses due, the changes taken, then the
// clock's events, the changes taken after each.
void TPageShow::RunStill(int64_t ms) {
    TShowDriver& driver = *Parts->Driver;
    while (driver.NowMs() + TSimulatedClock::FramePeriodMs <= ms) {
        Parts->Presses.RunDue(driver.NowMs());
        TakeChanges();
        driver.Advance();
    }
    Changed = {Sprites::Rect(0, 0, TShow::SceneWidth, TShow::SceneHeight)};
    Pixels.Update(Parts->Show.Scene().FrontBuffer(), Changed);
}

void TPageShow::Frame(double nowMs) {
    if (Still) return;
    if (StartMs < 0) StartMs = nowMs;
    Parts->Presses.RunDue(int64_t(nowMs - StartMs));
    Parts->PageClock.Frame(*Parts->Driver, nowMs);
    TakeChanges();
}

std::vector<Sprites::TRect> TPageShow::TakeUploads() {
    std::vector<Sprites::TRect> taken;
    taken.swap(Changed);
    return taken;
}

void TPageShow::TakeChanges() {
    const std::vector<Sprites::TRect> taken = Parts->Show.Scene().TakeChanges();
    Pixels.Update(Parts->Show.Scene().FrontBuffer(), taken);
    Changed.insert(Changed.end(), taken.begin(), taken.end());
}

bool TPageShow::Action(const std::string& key) {
    const bool known = Parts->Actions.RunKey(key);
    TakeChanges();
    return known;
}

bool TPageShow::Run(const std::string& id) {
    const bool known = Parts->Actions.Run(id);
    TakeChanges();
    return known;
}

bool TPageShow::IsOn(const std::string& id) const {
    const TActionRow* row = RowById(id);
    return row && Parts->Actions.IsOn(*row);
}

void TPageShow::SetScreenRows(std::set<std::string, std::less<>> ids) {
    if (Still) return;
    Parts->Screen = std::make_unique<TPageScreen>(std::move(ids));
    Parts->Actions.SetScreen(Parts->Screen.get());
}

std::vector<std::string> TPageShow::TakeScreenRequests() {
    return Parts->Screen ? Parts->Screen->TakeAsked() : std::vector<std::string>{};
}

int32_t TPageShow::Value(const std::string& name) const {
    const TShow& show = Parts->Show;
    if (name == "speed") return show.Speed();
    if (name == "rockets") return show.Rockets();
    if (name == "trace") return show.Trace();
    if (name == "flashes") return show.Flashes();
    if (name == "sound") return Parts->Driver->Sound().IsOn();
    if (name == "countdown") return Parts->Countdown.IsOn();
    if (name == "still") return Still;
    if (name == "greeting") return show.Greeting().Phase();
    if (name == "surprise") return show.Tower().Phase();
    if (name == "busy") return Parts->BusyRocketPools();
    return 0;
}

void TPageShow::SetValue(const std::string& name, int32_t value) {
    TShow& show = Parts->Show;
    if (name == "speed") show.SetSpeed(value);
    if (name == "rockets") show.SetRockets(value);
    if (name == "trace") show.SetTrace(value != 0);
    if (name == "flashes") show.SetFlashes(value != 0);
    if (name == "sound") Parts->Driver->Sound().SetOn(value != 0);
    TakeChanges();
}

std::string TPageShow::SetWords(const std::string& words) {
    return Parts->SetWords(words);
}

bool TPageShow::Click(int32_t x, int32_t y) {
    const bool launched = LaunchAt(Parts->Show, x, y);
    TakeChanges();
    return launched;
}

} // namespace Uoskeva::Web
