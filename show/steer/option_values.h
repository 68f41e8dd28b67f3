#pragma once
// Readers of the command line's values. Each takes the text as the user typed it and gives a
// value only when the whole text is one: "12abc", "1e3" and numbers out of range give none.

#include "newyear/wall_time.h"

#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace Uoskeva {

// A decimal whole number from minimum to maximum, both included.
std::optional<int64_t> ReadWholeNumber(const QString& text, int64_t minimum, int64_t maximum);

// An X window id, decimal or hexadecimal with 0x, from 1 to 0xFFFFFFFF (0 is no window).
std::optional<uint64_t> ReadWindowId(const QString& text);

// A time of day H:MM, HH:MM or HH:MM:SS, 00:00 to 23:59:59.
std::optional<QTime> ReadTimeOfDay(const QString& text);
// The same time as the countdown takes it.
std::optional<TTimeOfDay> TimeOfDayOf(const std::optional<QTime>& time);

} // namespace Uoskeva
