// What the page's scripts call: a few plain C functions over the one show of the page. Strings
// cross as UTF-8; the scene's pixels and changed rectangles are read in place from memory.

#include "link/link_options.h"
#include "page_show.h"
#include "text/browser_cutter.h"
#include "text/browser_drawer.h"
#include "text/browser_text.h"
#include "zones/browser_zones.h"

#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Uoskeva::Web;

std::unique_ptr<TPageShow> Show;
std::vector<int32_t> ChangedRects;
std::string Line;

// The platform's services, once, before anything is drawn or counted.
void InstallBrowserServices() {
    static bool installed = false;
    if (installed) return;
    Sprites::InstallPlatformServices(MakeBrowserText());
    Uoskeva::InstallTimeZones(MakeBrowserZones());
    Uoskeva::InstallTextCutter(MakeBrowserCutter());
    Uoskeva::InstallTextDrawer(MakeBrowserDrawer());
    installed = true;
}

// "name\tvalue" lines, as the page sends the parameters it checked.
TLinkOptions ReadLines(const std::string& lines) {
    TLinkOptions options;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        ReadLinkParameter(line.substr(0, tab), line.substr(tab + 1), options);
    }
    return options;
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

EMSCRIPTEN_KEEPALIVE const char* web_option_error(const char* name, const char* value) {
    InstallBrowserServices();
    TLinkOptions ignored;
    Line = ReadLinkParameter(name, value, ignored);
    return Line.c_str();
}

EMSCRIPTEN_KEEPALIVE int32_t web_start(const char* parameters) {
    InstallBrowserServices();
    Show = std::make_unique<TPageShow>(ReadLines(parameters));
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

EMSCRIPTEN_KEEPALIVE int32_t web_action(const char* key) {
    return Show && Show->Action(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int32_t web_value(const char* name) {
    return Show ? Show->Value(name) : 0;
}

EMSCRIPTEN_KEEPALIVE void web_set_value(const char* name, int32_t value) {
    if (Show) Show->SetValue(name, value);
}

EMSCRIPTEN_KEEPALIVE const char* web_set_words(const char* words) {
    Line = Show ? Show->SetWords(words) : "";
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

} // extern "C"
