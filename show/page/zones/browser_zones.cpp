#include "page/zones/browser_zones.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, web_zones_now, (), { return Date.now(); });

EM_JS(int, web_zones_has, (const char* name), {
    try {
        new Intl.DateTimeFormat('en-GB', { timeZone: UTF8ToString(name) });
        return 1;
    } catch (error) {
        return 0;
    }
});

// The zone's wall clock at that moment read back as if it were UTC: the difference is the
// zone's offset. The viewer's own zone is the browser's local time.
EM_JS(int, web_zones_offset, (const char* zone, double atMs), {
    const name = UTF8ToString(zone);
    const moment = new Date(Math.floor(atMs / 1000) * 1000);
    if (name === "") return -moment.getTimezoneOffset() * 60;
    const parts = {};
    const format = new Intl.DateTimeFormat('en-GB', {
        timeZone: name, hourCycle: 'h23', year: 'numeric', month: 'numeric', day: 'numeric',
        hour: 'numeric', minute: 'numeric', second: 'numeric', era: 'short' });
    for (const part of format.formatToParts(moment)) parts[part.type] = part.value;
    let year = Number(parts.year);
    if (parts.era && /^B/.test(parts.era)) year = 1 - year;
    const wall = Date.UTC(year, Number(parts.month) - 1, Number(parts.day), Number(parts.hour),
        Number(parts.minute), Number(parts.second));
    return Math.round((wall - moment.getTime()) / 1000);
});
// clang-format on

namespace Uoskeva::Web {

namespace {

class TBrowserZones final : public TTimeZones {
  public:
    int64_t NowMs() const override { return int64_t(web_zones_now()); }
    bool HasZone(const std::string& name) const override {
        return web_zones_has(name.c_str()) != 0;
    }
    int32_t OffsetSeconds(const std::string& zone, int64_t atMs) const override {
        return web_zones_offset(zone.c_str(), double(atMs));
    }
};

} // namespace

std::unique_ptr<TTimeZones> MakeBrowserZones() {
    return std::make_unique<TBrowserZones>();
}

} // namespace Uoskeva::Web
