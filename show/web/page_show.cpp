#include "page_show.h"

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
#include <map>
#include <variant>

namespace Uoskeva::Web {

// The show's core put together for the page: its driver (on the page's clock, or on a
// simulated one for a still picture), its countdown and the presses the link asks for.
class TPageShow::TParts {
  public:
    TParts(const TShowOptions& options, TShowSound::TSinkMaker sinks, bool simulated)
        : Driver(simulated ? std::make_unique<TShowDriver>()
                           : std::make_unique<TShowDriver>(PageClock)),
          Show(Driver->Show()), Countdown(Show), Presses(options.Presses) {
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

    bool Action(const std::string& key) {
        const auto entry = Entries().find(key);
        if (entry == Entries().end()) return false;
        entry->second(*this);
        return true;
    }

    // The presses whose moment has come by `nowMs` of the show.
    void RunDuePresses(int64_t nowMs) {
        for (; NextPress < Presses.size() && Presses[NextPress].AtMs <= nowMs; ++NextPress)
            Action(Presses[NextPress].Key);
    }

    int32_t BusyRocketPools() const {
        return RocketPoolCount - int32_t(Show.Launcher().FreePools().size());
    }

    TPageClock PageClock; // before the driver, which may run on it
    std::unique_ptr<TShowDriver> Driver;
    TShow& Show;
    TCountdownShow Countdown;
    std::vector<TPress> Presses;
    size_t NextPress = 0;

  private:
    using TEntry = void (*)(TParts&);
    // The keys table's entries that run something in the show.
    static const std::map<std::string, TEntry>& Entries() {
        static const std::map<std::string, TEntry> entries{
            {"V", [](TParts& p) { p.Show.StartGreeting(); }},
            {"S", [](TParts& p) { p.Show.StartSurprise(); }},
            {"F", [](TParts& p) { p.Show.SetFlashes(!p.Show.Flashes()); }},
            {"T", [](TParts& p) { p.Show.SetTrace(!p.Show.Trace()); }},
            {"E", [](TParts& p) { p.Show.ClearTraces(); }},
            {"+", [](TParts& p) { p.Show.SetSpeed(p.Show.Speed() + 1); }},
            {"=", [](TParts& p) { p.Show.SetSpeed(p.Show.Speed() + 1); }},
            {"-", [](TParts& p) { p.Show.SetSpeed(p.Show.Speed() - 1); }},
            {"]", [](TParts& p) { p.Show.SetRockets(p.Show.Rockets() + 1); }},
            {"[", [](TParts& p) { p.Show.SetRockets(p.Show.Rockets() - 1); }},
            {"C", [](TParts& p) { p.Countdown.Toggle(); }},
            {"M", [](TParts& p) { p.Driver->Sound().Toggle(); }},
        };
        return entries;
    }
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
        Parts->RunDuePresses(driver.NowMs());
        TakeChanges();
        if (mixSound) Track.MixUntil(driver.NowMs() + TSimulatedClock::FramePeriodMs);
        driver.Advance();
    }
}

void TPageShow::Frame(double nowMs) {
    if (Still || Film) return;
    if (StartMs < 0) StartMs = nowMs;
    Parts->RunDuePresses(int64_t(nowMs - StartMs));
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
    const bool known = Parts->Action(key);
    TakeChanges();
    return known;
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

bool TPageShow::Click(int32_t x, int32_t y) {
    const bool launched = LaunchAt(Parts->Show, x, y);
    TakeChanges();
    return launched;
}

} // namespace Uoskeva::Web
