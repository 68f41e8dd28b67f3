// A plain window owned by someone else than the show, as a screen-saver daemon makes one:
// prints its id, then reads commands from stdin ("resize W H", "quit"; end of input quits).
// As KIND "input-only" or "pixmap" it makes an X resource that a window id may name but
// that nobody can draw in, for the show to refuse.
//   parent_window WIDTH HEIGHT [window|input-only|pixmap]

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

XID Make(Display* display, const std::string& kind, unsigned width, unsigned height) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    if (kind == "pixmap")
        return XCreatePixmap(display, root, width, height, unsigned(DefaultDepth(display, screen)));
    if (kind == "input-only") {
        XSetWindowAttributes none{};
        return XCreateWindow(display, root, 0, 0, width, height, 0, 0, InputOnly, CopyFromParent, 0,
                             &none);
    }
    return XCreateSimpleWindow(display, root, 0, 0, width, height, 0, 0,
                               WhitePixel(display, screen));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: parent_window WIDTH HEIGHT [window|input-only|pixmap]\n");
        return 2;
    }
    const std::string kind = argc == 4 ? argv[3] : "window";
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "parent_window: no X display\n");
        return 1;
    }
    const XID id = Make(display, kind, unsigned(std::atoi(argv[1])), unsigned(std::atoi(argv[2])));
    if (kind != "pixmap") XMapWindow(display, id);
    XSync(display, False);
    std::printf("0x%lx\n", id);
    std::fflush(stdout);

    for (std::string command; std::cin >> command && command != "quit";) {
        if (command != "resize" || kind == "pixmap") continue;
        unsigned width = 0, height = 0;
        std::cin >> width >> height;
        XResizeWindow(display, id, width, height);
        XSync(display, False);
    }
    if (kind == "pixmap")
        XFreePixmap(display, id);
    else
        XDestroyWindow(display, id);
    XCloseDisplay(display);
    return 0;
}
