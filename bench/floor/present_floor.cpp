// The floor: only what presenting the show's frames must cost on X11, and nothing else. A
// window of the scene's size (or the whole screen) gets 60 frames a second, paced by a timer;
// each frame writes five changed rectangles into a shared-memory segment and hands each to
// the X server with one MIT-SHM put. The server's answer to a sync request is collected at
// the next frame, never waited for, and the program sleeps on the timer alone: one wake-up a
// frame. bench/peers.sh runs it beside the show, and every figure is also given against it.
//   present_floor [--pixels N] [--scale K] [--fullscreen] [--seconds S]
//     N: changed scene pixels a frame (10000 is the show's average, 39000 its busiest)
//     K: screen pixels per scene pixel along each side (the full screen's zoom)

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr int32_t SceneWidth = 605;
constexpr int32_t SceneHeight = 386;
constexpr int32_t RectsPerFrame = 5;
constexpr long FrameNanoseconds = 1'000'000'000 / 60;

struct TOptions {
    int32_t Pixels = 10'000;
    int32_t Scale = 1;
    bool FullScreen = false;
    int32_t Seconds = 0; // 0: until killed
};

TOptions Parse(int argc, char** argv) {
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "0";
        if (arg == "--pixels")
            o.Pixels = std::max(1, std::atoi(value)), ++i;
        else if (arg == "--scale")
            o.Scale = std::max(1, std::atoi(value)), ++i;
        else if (arg == "--seconds")
            o.Seconds = std::max(0, std::atoi(value)), ++i;
        else if (arg == "--fullscreen")
            o.FullScreen = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return o;
}

// One shared-memory segment the server reads the frame's pixels from.
struct TSegment {
    xcb_shm_seg_t Id = 0;
    uint32_t* Pixels = nullptr;
};

TSegment AttachSegment(xcb_connection_t* x, size_t bytes) {
    TSegment s;
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0) return s;
    s.Pixels = static_cast<uint32_t*>(shmat(shmId, nullptr, 0));
    s.Id = xcb_generate_id(x);
    xcb_generic_error_t* error =
        xcb_request_check(x, xcb_shm_attach_checked(x, s.Id, uint32_t(shmId), 0));
    // Once both sides hold it, the segment goes when the last of them lets go.
    shmctl(shmId, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        s.Pixels = nullptr;
    }
    return s;
}

struct TWindow {
    xcb_window_t Id;
    int32_t Width;
    int32_t Height;
};

TWindow OpenWindow(xcb_connection_t* x, xcb_screen_t* screen, bool fullScreen) {
    const TWindow w{xcb_generate_id(x), fullScreen ? screen->width_in_pixels : SceneWidth,
                    fullScreen ? screen->height_in_pixels : SceneHeight};
    // Without a window manager nobody else would place a full-screen window.
    const uint32_t values[] = {screen->black_pixel, fullScreen ? 1u : 0u, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, w.Id, screen->root, 0, 0, uint16_t(w.Width),
                      uint16_t(w.Height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(x, w.Id);
    return w;
}

struct TRect {
    int32_t X, Y, W, H;
};

// Five rectangles of the frame's share of pixels, somewhere new each frame, as sparks move.
void PlaceRects(const TOptions& o, const TWindow& w, std::mt19937& random, TRect* rects) {
    const int32_t side = int32_t(std::sqrt(double(o.Pixels) / RectsPerFrame));
    const int32_t width = std::min(side * o.Scale, w.Width);
    const int32_t height = std::min(o.Pixels / RectsPerFrame / side * o.Scale, w.Height);
    for (int32_t i = 0; i < RectsPerFrame; ++i)
        rects[i] = {int32_t(random() % uint32_t(w.Width - width + 1)),
                    int32_t(random() % uint32_t(w.Height - height + 1)), width, height};
}

// Writes each rectangle's pixels packed one after another and puts each with one request.
void Present(xcb_connection_t* x, xcb_gcontext_t gc, const TWindow& w, const TSegment& s,
             const TRect* rects, uint8_t depth, uint32_t colour) {
    uint32_t offset = 0;
    for (int32_t i = 0; i < RectsPerFrame; ++i) {
        const TRect& r = rects[i];
        std::fill_n(s.Pixels + offset / 4, size_t(r.W) * size_t(r.H), colour);
        xcb_shm_put_image(x, w.Id, gc, uint16_t(r.W), uint16_t(r.H), 0, 0, uint16_t(r.W),
                          uint16_t(r.H), int16_t(r.X), int16_t(r.Y), depth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, s.Id, offset);
        offset += uint32_t(r.W * r.H * 4);
    }
}

int TimerFd() {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec every{{0, FrameNanoseconds}, {0, FrameNanoseconds}};
    timerfd_settime(fd, 0, &every, nullptr);
    return fd;
}

} // namespace

int main(int argc, char** argv) {
    const TOptions options = Parse(argc, argv);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) return std::fprintf(stderr, "no X server\n"), 1;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(x, &xcb_shm_id);
    if (!shm || !shm->present) return std::fprintf(stderr, "no MIT-SHM\n"), 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const TWindow window = OpenWindow(x, screen, options.FullScreen);
    const xcb_gcontext_t gc = xcb_generate_id(x);
    xcb_create_gc(x, gc, window.Id, 0, nullptr);

    // Two segments, used in turn: a frame never writes what the server may still be reading.
    const size_t bytes = size_t(options.Pixels) * size_t(options.Scale * options.Scale) * 4 * 2;
    TSegment segments[2] = {AttachSegment(x, bytes), AttachSegment(x, bytes)};
    if (!segments[0].Pixels || !segments[1].Pixels)
        return std::fprintf(stderr, "MIT-SHM segments refused\n"), 1;

    const int timer = TimerFd();
    std::mt19937 random(20250101);
    xcb_get_input_focus_cookie_t sync{};
    bool awaiting = false;
    const uint64_t frames = uint64_t(options.Seconds) * 60;
    for (uint64_t frame = 0; frames == 0 || frame < frames; ++frame) {
        uint64_t expirations = 0;
        if (read(timer, &expirations, sizeof expirations) < 0) break;
        // The answer came while we slept; reading it now costs no wake-up of its own.
        if (awaiting) std::free(xcb_get_input_focus_reply(x, sync, nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(x))
            std::free(event);
        if (xcb_connection_has_error(x)) break;
        TRect rects[RectsPerFrame];
        PlaceRects(options, window, random, rects);
        Present(x, gc, window, segments[frame % 2], rects, screen->root_depth,
                uint32_t(frame * 0x010305u) | 0xff000000u);
        sync = xcb_get_input_focus(x);
        awaiting = true;
        xcb_flush(x);
    }
    close(timer);
    xcb_disconnect(x);
    return 0;
}
