#pragma once
// The countdown on another zone's wall clock: a party can watch Sydney's or Tokyo's New Year
// arrive. Without a zone the countdown keeps to the local clock.

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <cstdint>
#include <optional>

namespace Uoskeva {

// The zone of an IANA name ("Australia/Sydney", "UTC"), or none when there is no such zone.
std::optional<QTimeZone> ReadTimeZone(const QString& name);

// The moment to count to: Time of day (or, without it, the next New Year's midnight) on
// Zone's wall clock, or on the local one without a Zone.
QDateTime CountdownTarget(const QDateTime& now, const std::optional<QTime>& time,
                          const std::optional<QTimeZone>& zone);

// The year that the next New Year begins, on Zone's wall clock or the local one.
int32_t ComingYear(const QDateTime& now, const std::optional<QTimeZone>& zone);

} // namespace Uoskeva
