#pragma once
// What only a screen can do for a row of the actions (full screen, zoom, asking for words,
// sharing, quitting): the screen that shows the show carries those rows out. A screen may
// also take over a row of the show's own where the show's part of it is the screen's (the
// page's sound plays through the browser's audio).

#include <string_view>

namespace Uoskeva {

class TScreenHost {
  public:
    virtual ~TScreenHost() = default;
    // Whether this screen carries out the row `id`; a row that neither the show nor its screen
    // can carry out is left out of the screen's menu.
    virtual bool CarriesOut(std::string_view id) const = 0;
    virtual void CarryOut(std::string_view id) = 0;
    // A screen's toggle: whether it is on now.
    virtual bool IsOn(std::string_view id) const = 0;
};

} // namespace Uoskeva
