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
    const QTimeZone& LocalZone() const;
    const std::set<std::string>& DatabaseNames() const;

    // The platform is installed before the options are read, and most starts (--help, a
    // refusal, a show with no --zone) never ask about a zone: the database is read at the
    // first question, not when the platform is made.
    std::optional<QByteArray> LocalName;
    mutable std::optional<QTimeZone> Local;
    // Building a zone reads its file: each is built once.
    mutable std::map<std::string, QTimeZone> Zones;
    // The database's names, its aliases ("US/Eastern") included, which Qt's own list leaves out.
    mutable std::optional<std::set<std::string>> Names;
};

} // namespace Uoskeva
