// What the page's scripts call: a few plain C functions over the one show of the page. Strings
// cross as UTF-8; the scene's pixels and changed rectangles are read in place from memory.

#include "actions_json.h"
#include "core/actions/action_table.h"
#include "core/platform/platform.h"
#include "page/link/link_options.h"
#include "page/text/browser_cutter.h"
#include "page/text/browser_drawer.h"
#include "page/text/browser_text.h"
#include "page/zones/browser_zones.h"
#include "page_chance.h"
#include "page_show.h"

#include <emscripten.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Uoskeva::Web;

std::unique_ptr<TPageShow> Show;
// A video's film: a show of its own beside the page's, on a simulated clock.
std::unique_ptr<TPageShow> Film;
TChance FilmChance;
std::vector<float> FilmSound;
std::vector<int32_t> ChangedRects;
std::string Line;
// What the link last read set, for the show that web_start makes of it.
Uoskeva::TShowOptions LinkOptions;
// The rows the page carries out itself, named once by its scripts: every show made since
// (the page's show is made again when a composed change cannot be taken back) carries them.
std::set<std::string, std::less<>> ScreenRows;

// The platform's services, once, before anything is drawn or counted.
void InstallBrowserServices() {
    static bool installed = false;
    if (installed) return;
    // No sound device: each show of the page is handed the page's own sound (TPageSound).
    Uoskeva::TPlatform browser;
    browser.TextAndPictures = MakeBrowserText();
    browser.Zones = MakeBrowserZones();
    browser.Cutter = MakeBrowserCutter();
    browser.Lines = MakeBrowserDrawer();
    Uoskeva::InstallPlatform(std::move(browser));
    installed = true;
}

int32_t PublishChanges() {
    ChangedRects.clear();
    const std::vector<Sprites::TRect> changes = Show->TakeUploads();
    for (const Sprites::TRect& r : changes)
        ChangedRects.insert(ChangedRects.end(), {r.Left, r.Top, r.Width(), r.Height()});
    return int32_t(changes.size());
}

} // namespace

extern "C" {

// A link's query as the address bar holds it, read by the table of options: "name\tvalue" a
// line for each parameter taken, decoded; a line with no tab for each refused (a refusal
// writes a tab in its value as \x09). What it sets is kept for web_start, so each value is
// read once, its greeting cut once.
EMSCRIPTEN_KEEPALIVE const char* web_read_link(const char* query) {
    InstallBrowserServices();
    TLinkQuery read = ReadLinkQuery(query);
    LinkOptions = std::move(read.Options);
    Line.clear();
    for (const auto& [name, value] : read.Taken)
        Line += name + "\t" + value + "\n";
    for (const std::string& refusal : read.Refused)
        Line += refusal + "\n";
    return Line.c_str();
}

// The query of the show as set, in; "name\tvalue" lines of the parameters "Share…" writes, out.
EMSCRIPTEN_KEEPALIVE const char* web_shared_lines(const char* query) {
    InstallBrowserServices();
    Line = SharedLines(query);
    return Line.c_str();
}

// The show of the link web_read_link last read (the defaults before any).
EMSCRIPTEN_KEEPALIVE int32_t web_start() {
    InstallBrowserServices();
    Show = std::make_unique<TPageShow>(LinkOptions);
    if (!ScreenRows.empty()) Show->SetScreenRows(ScreenRows);
    return PublishChanges();
}

EMSCRIPTEN_KEEPALIVE int32_t web_frame(double nowMs) {
    if (!Show) return 0;
    Show->Frame(nowMs);
    return PublishChanges();
}

EMSCRIPTEN_KEEPALIVE const int32_t* web_changes() {
    return ChangedRects.data();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_rgba() {
    return Show ? Show->Rgba() : nullptr;
}

// The table of actions, which the page makes its keys and menu from.
EMSCRIPTEN_KEEPALIVE const char* web_actions() {
    static const std::string json = ActionsJson();
    return json.c_str();
}

// The row a key runs, or "".
EMSCRIPTEN_KEEPALIVE const char* web_row_for_key(const char* key) {
    const Uoskeva::TActionRow* row = Uoskeva::RowForKey(key);
    Line = row ? std::string(row->Id) : "";
    return Line.c_str();
}

EMSCRIPTEN_KEEPALIVE int32_t web_run(const char* id) {
    return Show && Show->Run(id) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int32_t web_is_on(const char* id) {
    return Show && Show->IsOn(id) ? 1 : 0;
}

// The rows the page carries out itself, one id a line.
EMSCRIPTEN_KEEPALIVE void web_screen_rows(const char* ids) {
    ScreenRows.clear();
    std::istringstream in(ids);
    for (std::string id; std::getline(in, id);)
        if (!id.empty()) ScreenRows.insert(id);
    if (Show) Show->SetScreenRows(ScreenRows);
}

// The page's rows that ran since the last call (a key, a press), one id a line.
EMSCRIPTEN_KEEPALIVE const char* web_screen_requests() {
    Line.clear();
    if (Show)
        for (const std::string& id : Show->TakeScreenRequests())
            Line += id + '\n';
    return Line.c_str();
}

EMSCRIPTEN_KEEPALIVE int32_t web_value(const char* name) {
    return Show ? Show->Value(name) : 0;
}

EMSCRIPTEN_KEEPALIVE void web_set_value(const char* name, int32_t value) {
    if (Show) Show->SetValue(name, value);
}

EMSCRIPTEN_KEEPALIVE const char* web_compose(const char* name, const char* value) {
    Line = Show ? Show->Compose(name, value) : "";
    return Line.c_str();
}

// What the page's live region reads out when the greeting flies in.
EMSCRIPTEN_KEEPALIVE const char* web_greeting_words() {
    Line = Show ? Show->GreetingWords() : "";
    return Line.c_str();
}

EMSCRIPTEN_KEEPALIVE int32_t web_click(int32_t x, int32_t y) {
    return Show && Show->Click(x, y) ? 1 : 0;
}

// "Quitter": the show ends and frees what it holds; the page says so.
EMSCRIPTEN_KEEPALIVE void web_quit() {
    Show.reset();
    ChangedRects.clear();
}

EMSCRIPTEN_KEEPALIVE int32_t web_sound_rate() {
    return Uoskeva::Sound::SampleRate;
}

EMSCRIPTEN_KEEPALIVE const float* web_sound_render(int32_t frames) {
    static std::vector<float> silence;
    if (Show) return Show->RenderSound(frames);
    silence.assign(2 * size_t(std::max(frames, 0)), 0.0f);
    return silence.data();
}

// A video: the show as the page would run it from the same query, stepped by the page to each
// picture's moment. Sound frames taken at that moment, interleaved, at web_sound_rate.
EMSCRIPTEN_KEEPALIVE void web_film_start(const char* query) {
    InstallBrowserServices();
    const Uoskeva::TShowOptions options = ReadLinkQuery(query).Options;
    // The film starts from the page's chance, or from its seed, and draws from its own.
    FilmChance = TChance::Current();
    const TChanceTurn turn(FilmChance);
    Film = std::make_unique<TPageShow>(options, TPageShow::TRun::Film);
    FilmSound.clear();
}

EMSCRIPTEN_KEEPALIVE int32_t web_film_run(int32_t ms) {
    if (!Film) return 0;
    {
        const TChanceTurn turn(FilmChance);
        Film->RunUntil(ms);
    }
    FilmSound = Film->TakeFilmSound();
    return int32_t(FilmSound.size() / 2);
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_film_rgba() {
    return Film ? Film->Rgba() : nullptr;
}

EMSCRIPTEN_KEEPALIVE const float* web_film_sound() {
    return FilmSound.data();
}

EMSCRIPTEN_KEEPALIVE void web_film_end() {
    {
        const TChanceTurn turn(FilmChance);
        Film.reset();
    }
    FilmSound = {};
}

} // extern "C"
