#pragma once
// Readers of an option's value as the user typed it. Each gives a value only when the whole
// text is one: "12abc", "1e3", " 6" and numbers out of range give none.

#include "core/newyear/wall_time.h"
#include "show_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Uoskeva {

// A decimal whole number from minimum to maximum, both included.
std::optional<int64_t> ReadWholeNumber(const std::string& text, int64_t minimum, int64_t maximum);

// An X window id, decimal or hexadecimal with 0x, from 1 to 0xFFFFFFFF (0 is no window).
std::optional<uint64_t> ReadWindowId(const std::string& text);

// A time of day H:MM, HH:MM or HH:MM:SS, 00:00 to 23:59:59.
std::optional<TTimeOfDay> ReadTimeOfDay(const std::string& text);

// Seconds with up to three decimals and at most six whole digits, as milliseconds up to `mostMs`.
std::optional<int64_t> ReadMilliseconds(const std::string& text, int64_t mostMs);

// A link's switch: on, 1, true, yes or nothing; off, 0, false or no.
std::optional<bool> ReadOnOff(const std::string& text);

// "SECONDS:KEY,SECONDS:KEY…", spaces allowed around each press, each key as typed. In time
// order, presses at one moment in the order given. Which keys exist is the table of actions'
// to say, which the table of options asks.
std::optional<std::vector<TPress>> ReadPresses(const std::string& text);

// A recording's file name: its ending names the format; a name that is only an ending is none.
std::optional<TRecordFormat> ReadRecordFormat(const std::string& path);
// WxH, each side from SmallestSide to LargestSide.
std::optional<TPictureSize> ReadPictureSize(const std::string& text);

} // namespace Uoskeva
