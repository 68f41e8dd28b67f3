#pragma once
// The world's wall clocks as Qt knows them, from the system's zone database.

#include "core/platform/time_zones.h"

#include <QByteArray>
#include <QTimeZone>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Uoskeva {

class TQtTimeZones final : public TTimeZones {
  public:
    // The local zone is the system's, or Local (an IANA name) where a test needs a clock that
    // changes on known days.
    explicit TQtTimeZones(std::optional<QByteArray> local = std::nullopt);

    int64_t NowMs() const override;
    bool HasZone(const std::string& name) const override;
    int32_t OffsetSeconds(const std::string& zone, int64_t atMs) const override;

  private:
    const QTimeZone& ZoneNamed(const std::string& name) const;

    QTimeZone Local;
    // Building a zone reads its file: each is built once.
    mutable std::map<std::string, QTimeZone> Zones;
    // The database's names, its aliases ("US/Eastern") included, which Qt's own list leaves out.
    std::set<std::string> Names;
};

} // namespace Uoskeva
