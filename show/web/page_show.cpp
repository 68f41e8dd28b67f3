#include "page_show.h"

#include "actions/press_schedule.h"
#include "actions/show_actions.h"
#include "newyear/click_launch.h"
#include "newyear/countdown_show.h"
#include "options/apply_options.h"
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
#include <cmath>
#include <variant>

namespace Uoskeva::Web {

namespace {
// The letters the pictures' catalogue holds for the greeting when no words of one's own were
// given.
constexpr const char* DefaultGreetingWords = "HAPPY NEW YEAR";
} // namespace

// The show's core put together for the page: its driver (on the page's clock, or on a
// simulated one for a still picture), its countdown, its actions and the presses the link
// asks for.
class TPageShow::TParts {
  public:
    TParts(const TShowOptions& options, TShowSound::TSinkMaker sinks, bool simulated)
        : Driver(simulated ? std::make_unique<TShowDriver>()
                           : std::make_unique<TShowDriver>(PageClock)),
          Show(Driver->Show()), Countdown(Show), Actions({Show, Driver->Sound(), Countdown}),
          Presses(Actions, options.Presses) {
        Driver->Sound().UseSinkMaker(std::move(sinks));
        // A still picture or a film counts on the show's own time, as a recording does.
        if (simulated)
            Countdown.SetClock([driver = Driver.get(), start = TimeZones().NowMs()] {
                return start + driver->NowMs();
            });
        Apply(options);
    }

    // As the window applies them, but for words that no font draws: they would fly as empty
    // boxes, and the bar's words stay.
    void Apply(TShowOptions options) {
        if (UndrawnCharacter(options.Greeting, Show.GreetingFont())) options.Greeting.clear();
        ApplyOptions({Show, Driver->Sound(), Countdown}, options);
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
};

TPageShow::TPageShow(const TShowOptions& options, TRun run)
    : Pixels(TShow::SceneWidth, TShow::SceneHeight), Still(options.Still && run == TRun::Live),
      Film(run == TRun::Film) {
    SeedBeforeWindow(options);
    // A film's sound goes into its track, never to the page's speakers.
    Parts = std::make_unique<TParts>(options, Film ? Track.SinkMaker() : Sound.SinkMaker(),
                                     Still || Film);
    Parts->Driver->AfterEvent().Add([this](TShowDriver::TEvent) { TakeChanges(); });
    TakeChanges(); // the first picture, as a view's first paint draws it
    if (Still) RunStill(std::llround(options.Record.Seconds * 1000));
}

TPageShow::~TPageShow() = default;

void TPageShow::RunStill(int64_t ms) {
    RunFrames(ms, false);
    Changed = {Sprites::Rect(0, 0, TShow::SceneWidth, TShow::SceneHeight)};
    Pixels.Update(Parts->Show.Scene().FrontBuffer(), Changed);
}

// A film's pictures are the still pictures of their moments: the same frames in the same
// order, with the sound caught up to each frame's moment before its events, as a recording
// mixes it.
void TPageShow::RunUntil(int64_t ms) {
    if (!Film) return;
    RunFrames(ms, true);
    Track.MixUntil(ms);
    Changed.clear(); // a film is read whole, never uploaded
}

// A recording's order of one display frame: the presses due, the changes taken, then the
// clock's events, the changes taken after each.
void TPageShow::RunFrames(int64_t ms, bool mixSound) {
    TShowDriver& driver = *Parts->Driver;
    while (driver.NowMs() + TSimulatedClock::FramePeriodMs <= ms) {
        Parts->Presses.RunDue(driver.NowMs());
        TakeChanges();
        if (mixSound) Track.MixUntil(driver.NowMs() + TSimulatedClock::FramePeriodMs);
        driver.Advance();
    }
}

void TPageShow::Frame(double nowMs) {
    if (Still || Film) return;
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
    if (name == "countdown" && value == 0) Parts->Countdown.Stop();
    TakeChanges();
}

std::string TPageShow::SetWords(const std::string& words) {
    return Parts->SetWords(words);
}

std::string TPageShow::Compose(const std::string& name, const std::string& value) {
    if (name == "zone" && value.empty()) {
        Parts->Countdown.SetZone(std::nullopt);
        return "";
    }
    TShowOptions options;
    std::string refusal = ReadLinkParameter(name, value, options);
    if (!refusal.empty()) return refusal;
    if (name == "greeting") refusal = Parts->SetWords(JoinedText(options.Greeting));
    if (name == "year" && options.Year) Parts->Show.ShowYear(*options.Year);
    if (name == "zone") Parts->Countdown.SetZone(options.Zone);
    if (name == "countdown") Parts->Countdown.Start(options.CountdownTime);
    TakeChanges();
    return refusal;
}

std::string TPageShow::GreetingWords() const {
    const auto& own = Parts->Show.OwnGreeting().Words();
    if (!own) return DefaultGreetingWords;
    std::string words;
    for (const std::string& character : *own)
        words += character;
    return words;
}

bool TPageShow::Click(int32_t x, int32_t y) {
    const bool launched = LaunchAt(Parts->Show, x, y);
    TakeChanges();
    return launched;
}

} // namespace Uoskeva::Web
