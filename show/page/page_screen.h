#pragma once
// The rows of the table of actions that the page's scripts carry out (full screen, zoom, the
// sound's audio, asking for words, sharing, quitting): the scripts say which at start, and
// take what was asked of them after each call that may have run a row (a key, a frame's
// presses).

#include "core/actions/screen_host.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Uoskeva::Web {

class TPageScreen : public TScreenHost {
  public:
    explicit TPageScreen(std::set<std::string, std::less<>> rows) : Rows(std::move(rows)) {}

    bool CarriesOut(std::string_view id) const override { return Rows.contains(id); }
    void CarryOut(std::string_view id) override { Asked.emplace_back(id); }
    // The scripts read the page's own states.
    bool IsOn(std::string_view) const override { return false; }

    // The rows asked for since the last call, in order.
    std::vector<std::string> TakeAsked() { return std::exchange(Asked, {}); }

  private:
    std::set<std::string, std::less<>> Rows;
    std::vector<std::string> Asked;
};

} // namespace Uoskeva::Web
