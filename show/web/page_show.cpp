#include "page_show.h"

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
#include <map>
#include <variant>

namespace Uoskeva::Web {

namespace {
// The letters the pictures' catalogue holds for the greeting when no words of one's own were
// given.
constexpr const char* DefaultGreetingWords = "HAPPY NEW YEAR";
} // namespace

// The show's core put together for the page: its driver (on the page's clock, or on a
// simulated one for a still picture), its countdown and the presses the link asks for.
class TPageShow::TParts {
  public:
    TParts(const TLinkOptions& options, TPageSound& sound, bool still)
        : Driver(still ? std::make_unique<TShowDriver>()
                       : std::make_unique<TShowDriver>(PageClock)),
          Show(Driver->Show()), Countdown(Show), Presses(options.Presses) {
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
    std::vector<TLinkPress> Presses;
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
        Parts->RunDuePresses(driver.NowMs());
        TakeChanges();
        driver.Advance();
    }
    Changed = {Sprites::Rect(0, 0, TShow::SceneWidth, TShow::SceneHeight)};
    Pixels.Update(Parts->Show.Scene().FrontBuffer(), Changed);
}

void TPageShow::Frame(double nowMs) {
    if (Still) return;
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
    TakeChanges();
}

std::string TPageShow::SetWords(const std::string& words) {
    return Parts->SetWords(words);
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
