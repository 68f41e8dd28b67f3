/*
 * Keeps the one installed text drawer, or a fallback that refuses every code point and gives empty
 * lines.
 */
#include "core/platform/text_drawer.h"

#include "core/platform/installed.h"

#include <utility>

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

TInstalled<TTextDrawer, TNoFonts>& Installed() {
    static TInstalled<TTextDrawer, TNoFonts> installed;
    return installed;
}

} // namespace

std::unique_ptr<TTextDrawer> InstallTextDrawer(std::unique_ptr<TTextDrawer> drawer) {
    // A reference taken earlier from TextDrawer() points to the drawer handed back here, so it
    // lasts only as long as the caller keeps that.
    return Installed().Install(std::move(drawer));
}

const TTextDrawer& TextDrawer() {
    return Installed().Get();
}

} // namespace Uoskeva
