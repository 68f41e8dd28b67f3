/*
 * Turns a colour depth that is too low into a line for the user, whether the depth is passed in or
 * read from the application's primary screen.
 */
#include "screen_depth.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace Uoskeva {

std::optional<std::string> RefuseScreenDepth(int depth) {
    if (depth >= LeastScreenDepth) return std::nullopt;
    char line[100];
    std::snprintf(line, sizeof line,
                  "oskeva: the X screen has %d-bit colour; the show needs %d bits or more", depth,
                  LeastScreenDepth);
    return line;
}

std::optional<std::string> RefuseWindowScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On other platforms, or without a screen, nothing is refused.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !screen) return std::nullopt;
    return RefuseScreenDepth(screen->depth());
}

} // namespace Uoskeva
