#include "newyear/countdown_zone.h"

#include "newyear/countdown.h"

#include <QRegularExpression>

namespace Uoskeva {

namespace {

// Qt looks a zone up as a file named after it under the zone database: a name of other
// characters ("../../etc/passwd") could lead it elsewhere, so such a name is no zone.
bool LooksLikeZoneName(const QString& name) {
    static const QRegularExpression pattern("^[A-Za-z0-9_+:-]+(/[A-Za-z0-9_+:-]+)*$");
    return pattern.match(name).hasMatch();
}

QDate DateIn(const QDateTime& now, const QTimeZone& zone) {
    return now.toTimeZone(zone).date();
}

// A time that the zone's clock skips when it goes forward does not exist: its moment is as
// long after the start of the day as the time says, which is where the skipped hour ends.
QDateTime WallClock(const QDate& date, const QTime& time, const QTimeZone& zone) {
    const QDateTime exact(date, time, zone);
    if (exact.isValid()) return exact;
    return date.startOfDay(zone).addSecs(QTime(0, 0).secsTo(time));
}

} // namespace

std::optional<QTimeZone> ReadTimeZone(const QString& name) {
    if (!LooksLikeZoneName(name)) return std::nullopt;
    QTimeZone zone(name.toLatin1());
    if (!zone.isValid()) return std::nullopt;
    return zone;
}

QDateTime CountdownTarget(const QDateTime& now, const std::optional<QTime>& time,
                          const std::optional<QTimeZone>& zone) {
    if (!zone) return time ? NextTimeOfDay(now, *time) : NextNewYear(now);
    const QDate today = DateIn(now, *zone);
    if (!time) return QDate(today.year() + 1, 1, 1).startOfDay(*zone);
    const QDateTime todays = WallClock(today, *time, *zone);
    return todays > now ? todays : WallClock(today.addDays(1), *time, *zone);
}

int32_t ComingYear(const QDateTime& now, const std::optional<QTimeZone>& zone) {
    return (zone ? DateIn(now, *zone) : now.date()).year() + 1;
}

} // namespace Uoskeva
