#include "page_show.h"

#include "core/actions/press_schedule.h"
#include "core/actions/show_actions.h"
#include "core/newyear/click_launch.h"
#include "core/newyear/countdown_show.h"
#include "core/options/apply_options.h"
#include "core/parts/greeting.h"
#include "core/parts/greeting_text.h"
#include "core/parts/launcher.h"
#include "core/parts/rocket_states.h"
#include "core/parts/tower.h"
#include "core/platform/time_zones.h"
#include "core/session/session.h"
#include "core/show.h"
#include "core/show_driver.h"
#include "core/sim_clock.h"

#include <sprites/tables.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Uoskeva::Web {

namespace {
// Words that no font draws would fly as empty boxes: the bar's words stay instead.
TShowOptions DrawableOptions(TShowOptions options, const TShow& show) {
    if (UndrawnCharacter(options.Greeting, show.GreetingFont())) options.Greeting.clear();
    return options;
}

// The page's own clock runs the show live; a still picture or a film steps a simulated one.
std::unique_ptr<TShowSession> MakeSession(TPageClock& pageClock, bool simulated) {
    return simulated ? std::make_unique<TShowSession>() : std::make_unique<TShowSession>(pageClock);
}

} // namespace

TPageShow::TPageShow(const TShowOptions& options, TRun run)
    : Pixels(TShow::SceneWidth, TShow::SceneHeight), Still(options.Still && run == TRun::Live),
      Film(run == TRun::Film) {
    SeedBeforeWindow(options);
    // A film's sound goes into its track, never to the page's speakers.
    Session = MakeSession(PageClock, Still || Film);
    Session->Sound().UseSinkMaker(Film ? Track.SinkMaker() : Sound.SinkMaker());
    // A still picture or a film counts on the show's own time, as a recording does.
    if (Still || Film) Session->CountOnShowTime(TimeZones().NowMs());
    Session->ApplyOptions(DrawableOptions(options, Session->Show()));
    Session->AfterEvent().Add([this](TShowDriver::TEvent) { TakeChanges(); });
    TakeChanges(); // the first picture, as a view's first paint draws it
    if (Still) RunStill(std::llround(options.Record.Seconds * 1000));
}

TPageShow::~TPageShow() = default;

void TPageShow::RunStill(int64_t ms) {
    RunFrames(ms, false);
    Changed = {Sprites::Rect(0, 0, TShow::SceneWidth, TShow::SceneHeight)};
    Pixels.Update(Session->Show().Scene().FrontBuffer(), Changed);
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
    TShowDriver& driver = *Session;
    while (driver.NowMs() + TSimulatedClock::FramePeriodMs <= ms) {
        Session->RunPressesDue();
        TakeChanges();
        if (mixSound) Track.MixUntil(driver.NowMs() + TSimulatedClock::FramePeriodMs);
        driver.Advance();
    }
}

void TPageShow::Frame(double nowMs) {
    if (Still || Film) return;
    if (StartMs < 0) StartMs = nowMs;
    Session->RunPressesDue(int64_t(nowMs - StartMs));
    PageClock.Frame(*Session, nowMs);
    TakeChanges();
}

std::vector<Sprites::TRect> TPageShow::TakeUploads() {
    std::vector<Sprites::TRect> taken;
    taken.swap(Changed);
    return taken;
}

void TPageShow::TakeChanges() {
    const std::vector<Sprites::TRect> taken = Session->Show().Scene().TakeChanges();
    Pixels.Update(Session->Show().Scene().FrontBuffer(), taken);
    Changed.insert(Changed.end(), taken.begin(), taken.end());
}

bool TPageShow::Run(const std::string& id) {
    const bool known = Session->Actions().Run(id);
    TakeChanges();
    return known;
}

bool TPageShow::IsOn(const std::string& id) const {
    const TActionRow* row = RowById(id);
    return row && Session->Actions().IsOn(*row);
}

void TPageShow::SetScreenRows(std::set<std::string, std::less<>> ids) {
    if (Still) return;
    Screen = std::make_unique<TPageScreen>(std::move(ids));
    Session->SetScreen(Screen.get());
}

std::vector<std::string> TPageShow::TakeScreenRequests() {
    return Screen ? Screen->TakeAsked() : std::vector<std::string>{};
}

int32_t TPageShow::Value(const std::string& name) const {
    const TShow& show = Session->Show();
    if (name == "speed") return show.Speed();
    if (name == "rockets") return show.Rockets();
    if (name == "trace") return show.Trace();
    if (name == "flashes") return show.Flashes();
    if (name == "sound") return Session->Sound().IsOn();
    if (name == "countdown") return Session->Countdown().IsOn();
    if (name == "still") return Still;
    if (name == "greeting") return show.Greeting().Phase();
    if (name == "surprise") return show.Tower().Phase();
    if (name == "busy") return RocketPoolCount - int32_t(show.Launcher().FreePools().size());
    return 0;
}

void TPageShow::SetValue(const std::string& name, int32_t value) {
    TShow& show = Session->Show();
    if (name == "speed") show.SetSpeed(value);
    if (name == "rockets") show.SetRockets(value);
    if (name == "trace") show.SetTrace(value != 0);
    if (name == "flashes") show.SetFlashes(value != 0);
    if (name == "sound") Session->Sound().SetOn(value != 0);
    if (name == "countdown" && value == 0) Session->Countdown().Stop();
    TakeChanges();
}

// Words the link's rule has checked and cut already; only a font can still refuse them.
std::string TPageShow::TakeWords(TGreetingCharacters characters) {
    // As the desktop refuses them: a letter no font has would fly as an empty box.
    if (const auto undrawn = UndrawnCharacter(characters, Session->Show().GreetingFont()))
        return "greeting takes letters that a font draws; no installed font draws " +
               DescribeCharacter(*undrawn);
    Session->Show().OwnGreeting().SetWords(std::move(characters));
    return "";
}

std::string TPageShow::Compose(const std::string& name, const std::string& value) {
    if (name == "zone" && value.empty()) {
        Session->Countdown().SetZone(std::nullopt);
        return "";
    }
    TShowOptions options;
    std::string refusal = ReadLinkParameter(name, value, options);
    if (!refusal.empty()) return refusal;
    if (name == "greeting") refusal = TakeWords(std::move(options.Greeting));
    if (name == "year" && options.Year) Session->Show().ShowYear(*options.Year);
    if (name == "zone") Session->Countdown().SetZone(options.Zone);
    if (name == "countdown") Session->Countdown().Start(options.CountdownTime);
    TakeChanges();
    return refusal;
}

std::string TPageShow::GreetingWords() const {
    const auto& own = Session->Show().OwnGreeting().Words();
    return own ? JoinedText(*own) : BuiltInGreeting;
}

bool TPageShow::Click(int32_t x, int32_t y) {
    const bool launched = LaunchAt(Session->Show(), x, y);
    TakeChanges();
    return launched;
}

} // namespace Uoskeva::Web
