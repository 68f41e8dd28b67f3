#pragma once
// The world's wall clocks as the platform knows them: the current moment, which time zones
// exist, and how far a zone's clock stands from UTC at a moment. The desktop asks Qt, a web
// page the browser's Intl. What the countdown makes of calendars and clock changes is built
// on these three questions once, for every platform (newyear/wall_time.h).

#include <cstdint>
#include <memory>
#include <string>

namespace Uoskeva {

class TTimeZones {
  public:
    virtual ~TTimeZones() = default;

    // The current moment, in milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t NowMs() const = 0;
    // Whether Name is a zone of the IANA database ("Europe/Paris", "UTC"). Name has been
    // checked to be made of the characters such names use, so it never reads as a path.
    virtual bool HasZone(const std::string& name) const = 0;
    // How many seconds the clock of Zone stands ahead of UTC at the moment AtMs (negative
    // west of Greenwich); an empty Zone is the local one.
    virtual int32_t OffsetSeconds(const std::string& zone, int64_t atMs) const = 0;
};

// Installs the platform's zones for every clock made from now on and returns the ones it
// replaces. Meant for start-up; not thread-safe.
std::unique_ptr<TTimeZones> InstallTimeZones(std::unique_ptr<TTimeZones> zones);
// The installed zones; until a platform installs its own, a world of UTC alone, whose clock
// is the system's.
const TTimeZones& TimeZones();

} // namespace Uoskeva
