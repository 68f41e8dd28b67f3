#include "desktop/present/offscreen_fonts.h"

namespace Uoskeva {

// The platform given as an argument wins over QT_QPA_PLATFORM, which the user or the show
// may have set for the window that follows.
TOffscreenFonts::TOffscreenFonts()
    : Application(std::make_unique<QGuiApplication>(Count, Arguments)) {}

TOffscreenFonts::~TOffscreenFonts() = default;

} // namespace Uoskeva
