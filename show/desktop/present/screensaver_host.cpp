/*
 * Settles on a window to draw in, or on the line that says why none will do, over a short-lived X
 * connection. FindHostWindow checks the connection first, then the screen, its depth and last the
 * window, since each step needs the one before. The connection closes on every return, so the
 * caller gets a bare id.
 */
#include "screensaver_host.h"

#include "screen_depth.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Uoskeva {

namespace {

struct TDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using TConnection = std::unique_ptr<xcb_connection_t, TDisconnect>;

// The caller owns an xcb reply and releases it with free().
struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

std::string Line(const char* format, auto... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string NoDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "oskeva: --root and --window-id need an X11 display, and DISPLAY is not set";
    // The limit of 100 characters keeps a long DISPLAY from pushing the end of the sentence out of
    // Line's buffer.
    return Line("oskeva: --root and --window-id need an X11 display; \"%.100s\" cannot be opened",
                display);
}

const xcb_screen_t* ScreenNumbered(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Counts `number` down to 0 along the list; a number past the last screen gives null.
    for (; screens.rem > 0; xcb_screen_next(&screens), --number)
        if (number == 0) return screens.data;
    return nullptr;
}

// A pixmap or an input-only window passes a size query, but nothing can be shown in it.
bool CanDrawIn(xcb_connection_t* connection, xcb_window_t id) {
    const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr));
    return attributes && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

} // namespace

std::variant<uint64_t, std::string> FindHostWindow(std::optional<uint64_t> windowId) {
    int screenNumber = 0;
    const TConnection connection(xcb_connect(nullptr, &screenNumber));
    // A failed xcb_connect returns a connection in an error state, not null, and that too must be
    // disconnected.
    if (xcb_connection_has_error(connection.get())) return NoDisplay();
    const xcb_screen_t* screen = ScreenNumbered(connection.get(), screenNumber);
    if (!screen) return NoDisplay();
    if (auto refusal = RefuseScreenDepth(screen->root_depth)) return *std::move(refusal);
    const uint64_t id = windowId ? *windowId : screen->root;
    if (!CanDrawIn(connection.get(), xcb_window_t(id)))
        return Line("oskeva: there is no window 0x%llx to draw in",
                    static_cast<unsigned long long>(id));
    return id;
}

} // namespace Uoskeva
