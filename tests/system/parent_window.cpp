// A plain window owned by someone else than the show, as a screen-saver daemon makes one:
// prints its id, then reads commands from stdin ("resize W H", "quit"; end of input quits).
//   parent_window WIDTH HEIGHT

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: parent_window WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "parent_window: no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(
        display, RootWindow(display, screen), 0, 0, unsigned(std::atoi(argv[1])),
        unsigned(std::atoi(argv[2])), 0, 0, WhitePixel(display, screen));
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("0x%lx\n", window);
    std::fflush(stdout);

    for (std::string command; std::cin >> command && command != "quit";) {
        if (command != "resize") continue;
        unsigned width = 0, height = 0;
        std::cin >> width >> height;
        XResizeWindow(display, window, width, height);
        XSync(display, False);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
