#include "core/platform/time_zones.h"

#include "core/platform/installed.h"

#include <chrono>
#include <utility>

namespace Uoskeva {

namespace {

// Enough for a show that knows no zone database: the countdown then runs on UTC.
class TUtcOnly final : public TTimeZones {
  public:
    int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    bool HasZone(const std::string& name) const override { return name == "UTC"; }
    int32_t OffsetSeconds(const std::string&, int64_t) const override { return 0; }
};

TInstalled<TTimeZones, TUtcOnly>& Installed() {
    static TInstalled<TTimeZones, TUtcOnly> installed;
    return installed;
}

} // namespace

std::unique_ptr<TTimeZones> InstallTimeZones(std::unique_ptr<TTimeZones> zones) {
    return Installed().Install(std::move(zones));
}

const TTimeZones& TimeZones() {
    return Installed().Get();
}

} // namespace Uoskeva
