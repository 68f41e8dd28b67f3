#include "desktop/platform_qt/qt_time_zones.h"

#include <QDateTime>
#include <QFile>

#include <utility>

namespace Uoskeva {

namespace {

// The compiled database's own index: a zone per "Z NAME ..." line, an alias per
// "L TARGET NAME" line.
std::set<std::string> NamesOfDatabase() {
    std::set<std::string> names;
    QFile index(qEnvironmentVariable("TZDIR", "/usr/share/zoneinfo") + "/tzdata.zi");
    if (!index.open(QIODevice::ReadOnly)) return names;
    while (!index.atEnd()) {
        const QList<QByteArray> fields = index.readLine().trimmed().split(' ');
        if (fields.size() >= 2 && fields[0] == "Z") names.insert(fields[1].toStdString());
        if (fields.size() >= 3 && fields[0] == "L") names.insert(fields[2].toStdString());
    }
    return names;
}

} // namespace

TQtTimeZones::TQtTimeZones(std::optional<QByteArray> local) : LocalName(std::move(local)) {}

int64_t TQtTimeZones::NowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

// Qt takes any word for a zone, reading one it does not know as a POSIX rule that counts in
// UTC; only the database's names are zones here.
bool TQtTimeZones::HasZone(const std::string& name) const {
    const QByteArray id = QByteArray::fromStdString(name);
    return (DatabaseNames().contains(name) || QTimeZone::isTimeZoneIdAvailable(id)) &&
           QTimeZone(id).isValid();
}

int32_t TQtTimeZones::OffsetSeconds(const std::string& zone, int64_t atMs) const {
    const QTimeZone& clock = zone.empty() ? LocalZone() : ZoneNamed(zone);
    return clock.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(atMs, QTimeZone::utc()));
}

const QTimeZone& TQtTimeZones::ZoneNamed(const std::string& name) const {
    auto found = Zones.find(name);
    if (found == Zones.end())
        found = Zones.emplace(name, QTimeZone(QByteArray::fromStdString(name))).first;
    return found->second;
}

const QTimeZone& TQtTimeZones::LocalZone() const {
    if (!Local) Local = LocalName ? QTimeZone(*LocalName) : QTimeZone::systemTimeZone();
    return *Local;
}

const std::set<std::string>& TQtTimeZones::DatabaseNames() const {
    if (!Names) Names = NamesOfDatabase();
    return *Names;
}

} // namespace Uoskeva
