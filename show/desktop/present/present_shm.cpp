/*
 * Pixels reach an X11 window through shared memory, over one connection of our own that all
 * presenters share. Opening a presenter checks that the window takes the scene's pixel layout and
 * attaches two segments. Each put clips the areas to the window, cuts them into bands that fit a
 * segment, lets the caller fill each band in place and queues a request for it. A segment is
 * closed with a query whose reply shows that the server has finished reading, and that reply is
 * collected before the segment is written again.
 */
#include "present_shm.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

// Last: Xlib's macros would otherwise leak into Qt's headers.
#include <X11/Xlib.h>

namespace Uoskeva {

namespace {

struct TDisconnect {
    void operator()(xcb_connection_t* x) const { xcb_disconnect(x); }
};

template <typename T> struct TFreeReply {
    void operator()(T* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFreeReply<T>>;

// The display Qt speaks to, by name, so that our connection reaches the same server.
QByteArray QtDisplayName() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(XDisplayString(display)) : QByteArray();
}

xcb_connection_t* OpenConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const QByteArray name = QtDisplayName();
    if (name.isEmpty()) return nullptr;
    xcb_connection_t* x = xcb_connect(name.constData(), nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked for separately, and
    // a failed connection must still be disconnected below.
    const xcb_query_extension_reply_t* shm =
        xcb_connection_has_error(x) ? nullptr : xcb_get_extension_data(x, &xcb_shm_id);
    if (shm && shm->present) return x;
    xcb_disconnect(x);
    return nullptr;
}

bool& Allowed() {
    // The environment is read once, at the first call; Allow overrides it from then on.
    static bool allowed = qgetenv("OSKEVA_PRESENT") != "qt";
    return allowed;
}

xcb_connection_t* Connection() {
    // Opened at the first call and never retried: a null result is kept too, so the first call
    // must come after the QGuiApplication exists.
    static const std::unique_ptr<xcb_connection_t, TDisconnect> connection(OpenConnection());
    return connection.get();
}

// Whether pixels of `depth` on `visual` are 32-bit 0xRRGGBB in our byte order: the scene's.
bool SameLayout(xcb_connection_t* x, uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    // The server reads our memory as it lies, so nothing would swap the bytes for it.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) !=
        (std::endian::native == std::endian::little))
        return false;
    bool thirtyTwoBits = false;
    // Depth alone does not give the storage size: a server may pack depth 24 into 24 bits or pad
    // it to 32.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) thirtyTwoBits = f.data->bits_per_pixel == 32;
    if (!thirtyTwoBits) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xff0000u && v.data->green_mask == 0xff00u &&
                           v.data->blue_mask == 0xffu;
    return false;
}

// The window's depth when its pixels can come from the scene's as they are; 0 otherwise.
uint8_t UsableDepth(xcb_connection_t* x, xcb_window_t window) {
    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const TReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    // A reply is null when the request failed, as for a window already destroyed.
    if (!geometry || !attributes) return 0;
    return SameLayout(x, geometry->depth, attributes->visual) ? geometry->depth : 0;
}

} // namespace

xcb_connection_t* PresentConnection() {
    return Connection();
}

// Shared memory the server reads a frame's pixels from, and the answer that says it is done.
struct TShmPresenter::TSegment {
    xcb_shm_seg_t Id = 0;
    uint32_t* Pixels = nullptr;
    xcb_get_input_focus_cookie_t Done{};
    bool Awaiting = false;

    ~TSegment() {
        // Id is set only once the server has attached, so a half-made segment just unmaps its
        // memory.
        if (Id) xcb_shm_detach(Connection(), Id);
        if (Pixels) shmdt(Pixels);
    }
    void CollectDone() {
        // Blocks until the server has answered; at once if nothing is owed.
        if (Awaiting) std::free(xcb_get_input_focus_reply(Connection(), Done, nullptr));
        Awaiting = false;
    }
};

bool TShmPresenter::Available() {
    return Allowed() && Connection() != nullptr;
}

void TShmPresenter::Allow(bool allowed) {
    Allowed() = allowed;
}

std::unique_ptr<TShmPresenter> TShmPresenter::Open(uint64_t windowId, QSize size,
                                                   size_t segmentPixels) {
    xcb_connection_t* x = Connection();
    if (!x || size.isEmpty()) return nullptr;
    const uint8_t depth = UsableDepth(x, xcb_window_t(windowId));
    if (depth == 0) return nullptr;
    auto presenter = std::make_unique<TShmPresenter>(TKey(), windowId, size, depth);
    // At least a row, so that a band of one row always fits.
    const size_t whole = size_t(size.width()) * size_t(size.height());
    // An 800x600 window with a limit of 100000 gets 100000 pixels; with a limit of 500 it gets
    // 800, one row.
    const size_t pixels = std::max(std::min(whole, segmentPixels), size_t(size.width()));
    if (!presenter->Attach(pixels)) return nullptr;
    return presenter;
}

TShmPresenter::TShmPresenter(TKey, uint64_t windowId, QSize size, uint8_t depth)
    : Window(windowId), WindowSize(size), Depth(depth) {
    xcb_connection_t* x = Connection();
    Gc = xcb_generate_id(x);
    // Otherwise copies made with this context would send back exposure events.
    const uint32_t noExposures = 0;
    xcb_create_gc(x, Gc, xcb_window_t(Window), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

TShmPresenter::~TShmPresenter() {
    // Segments go first, so that their detach requests are queued before the flush that sends
    // them.
    Segments.clear();
    xcb_connection_t* x = Connection();
    xcb_free_gc(x, Gc);
    xcb_flush(x);
}

// Two segments, written in turn: a frame never writes what the server may still be reading.
bool TShmPresenter::Attach(size_t pixels) {
    xcb_connection_t* x = Connection();
    for (int i = 0; i < 2; ++i) {
        const int shmId = shmget(IPC_PRIVATE, pixels * 4, IPC_CREAT | 0600);
        if (shmId < 0) return false;
        auto segment = std::make_unique<TSegment>();
        void* memory = shmat(shmId, nullptr, 0);
        // shmat reports failure as -1, not null; Pixels then stays null and the attach is skipped.
        if (memory != reinterpret_cast<void*>(-1)) segment->Pixels = static_cast<uint32_t*>(memory);
        const xcb_shm_seg_t id = xcb_generate_id(x);
        // The checked request waits for the server's verdict, so a server that cannot reach this
        // memory is found out here and not at the first frame.
        xcb_generic_error_t* error =
            segment->Pixels
                ? xcb_request_check(x, xcb_shm_attach_checked(x, id, uint32_t(shmId), 0))
                : nullptr;
        // Held by both sides now (or by neither): it goes when the last one lets go.
        shmctl(shmId, IPC_RMID, nullptr);
        if (!segment->Pixels || error) {
            std::free(error);
            return false;
        }
        segment->Id = id;
        Segments.push_back(std::move(segment));
    }
    Capacity = pixels;
    return true;
}

TShmPresenter::TSegment& TShmPresenter::NextSegment() {
    // With two segments, a put that needs a third comes back to the first and waits there for the
    // server.
    Current = (Current + 1) % Segments.size();
    TSegment& segment = *Segments[Current];
    segment.CollectDone();
    return segment;
}

void TShmPresenter::Put(const std::vector<QRect>& areas, const TFill& fill) {
    PutInto(uint32_t(Window), WindowSize, areas, fill, {});
}

void TShmPresenter::PutInto(uint32_t drawable, QSize bounds, const std::vector<QRect>& areas,
                            const TFill& fill, const std::function<void()>& then) {
    xcb_connection_t* x = Connection();
    // Errors of requests to a window already gone come as events; nobody else reads them.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
    const QRect window(QPoint(0, 0), bounds);
    TSegment* segment = nullptr;
    // Starting as if full makes the first visible band fetch a segment, and a call with nothing
    // visible fetches none.
    size_t used = Capacity;
    for (const QRect& asked : areas) {
        const QRect area = asked & window;
        if (area.isEmpty()) continue;
        // With a capacity of 100000, an area 800 wide and 300 high goes out in bands of 125, 125
        // and 50 rows.
        const int32_t bandRows = int32_t(std::max<size_t>(1, Capacity / size_t(area.width())));
        for (int32_t top = area.top(); top <= area.bottom(); top += bandRows) {
            const QRect band(area.left(), top, area.width(),
                             std::min(bandRows, area.bottom() + 1 - top));
            const size_t pixels = size_t(band.width()) * size_t(band.height());
            // Bands of several areas share a segment while they fit: after that last band of 40000
            // pixels, 60000 remain.
            if (used + pixels > Capacity) {
                if (segment) Send(*segment);
                segment = &NextSegment();
                used = 0;
            }
            // The fill must write every pixel of the band, as the segment still holds those of an
            // earlier put.
            fill(band, TViewPixels{segment->Pixels + used, band.width(), band.topLeft()});
            const auto w = uint16_t(band.width()), h = uint16_t(band.height());
            // The band's rows lie packed, so its width is also the image's total width; the offset
            // is in bytes, four to a pixel.
            xcb_shm_put_image(x, xcb_drawable_t(drawable), Gc, w, h, 0, 0, w, h,
                              int16_t(band.left()), int16_t(band.top()), Depth,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment->Id, uint32_t(used * 4));
            used += pixels;
            ++Puts;
        }
    }
    // Runs once the puts are queued and before the last flush, so requests it adds on this
    // connection follow the pixels.
    if (then) then();
    if (segment)
        Send(*segment);
    else if (then)
        xcb_flush(x);
}

void TShmPresenter::Send(TSegment& segment) {
    xcb_connection_t* x = Connection();
    // The server handles a connection's requests in order, so the reply to this small query cannot
    // come before the puts ahead of it are done.
    segment.Done = xcb_get_input_focus(x);
    segment.Awaiting = true;
    xcb_flush(x);
}

} // namespace Uoskeva
