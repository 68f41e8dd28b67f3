#pragma once
// The rows of the table of actions that the window carries out itself: its views (full
// screen, scale mode, zoom), asking for the greeting's words, and quitting. While it lives,
// the show's actions hand those rows to it.

#include "core/actions/show_actions.h"
#include "desktop/present/fullscreen.h"
#include "greeting_dialog.h"

#include <functional>
#include <map>
#include <string_view>

namespace Uoskeva {

class TWindowScreen : public TScreenHost {
  public:
    TWindowScreen(TShowActions& actions, TViewModes& views, TGreetingDialog& dialog,
                  std::function<void()> quit);
    ~TWindowScreen() override;
    TWindowScreen(const TWindowScreen&) = delete;
    TWindowScreen& operator=(const TWindowScreen&) = delete;

    bool CarriesOut(std::string_view id) const override;
    void CarryOut(std::string_view id) override;
    bool IsOn(std::string_view id) const override;

  private:
    TShowActions& Actions;
    TViewModes& Views;
    std::map<std::string_view, std::function<void()>> Rows;
};

} // namespace Uoskeva
