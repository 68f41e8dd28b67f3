#include "platform/text_drawer.h"

namespace Uoskeva {

namespace {

class TNoFonts final : public TTextDrawer {
  public:
    bool Draws(char32_t, const Sprites::TFont&) const override { return false; }
    int32_t LineWidth(const std::vector<std::string>&, const Sprites::TFont&) const override {
        return 0;
    }
    TLineInk DrawLine(const std::vector<std::string>&, const Sprites::TFont&) const override {
        return {};
    }
};

std::unique_ptr<TTextDrawer>& Installed() {
    static std::unique_ptr<TTextDrawer> drawer = std::make_unique<TNoFonts>();
    return drawer;
}

} // namespace

std::unique_ptr<TTextDrawer> InstallTextDrawer(std::unique_ptr<TTextDrawer> drawer) {
    if (!drawer) drawer = std::make_unique<TNoFonts>();
    Installed().swap(drawer);
    return drawer;
}

const TTextDrawer& TextDrawer() {
    return *Installed();
}

} // namespace Uoskeva
