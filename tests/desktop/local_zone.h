#pragma once
// A test's own local zone: the clock of Zone stands for the machine's while it lives, so the
// days its clock changes are known whatever zone the machine keeps.

#include "core/platform/time_zones.h"
#include "desktop/platform_qt/qt_time_zones.h"

#include <memory>

class TLocalZone {
  public:
    explicit TLocalZone(const char* zone)
        : Saved(Uoskeva::InstallTimeZones(std::make_unique<Uoskeva::TQtTimeZones>(zone))) {}
    ~TLocalZone() { Uoskeva::InstallTimeZones(std::move(Saved)); }
    TLocalZone(const TLocalZone&) = delete;
    TLocalZone& operator=(const TLocalZone&) = delete;

  private:
    std::unique_ptr<Uoskeva::TTimeZones> Saved;
};
