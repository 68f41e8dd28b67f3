/*
 * Keeps a copy of the scene in a server-side pixmap and has Render enlarge it into the window.
 * Wanted and Open decide whether the server can do this exactly; a null result sends the caller
 * back to its own scaler. Every frame then passes through PutAndShow, which uploads scene areas
 * into the pixmap and queues the composites that read them on the same connection, so the server
 * handles them in that order. Geometry is fixed at construction, so a new size, placement or
 * factor needs a new object, which Serves detects.
 */
#include "present_zoom.h"

#include <QRegion>
#include <QtGlobal>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace Uoskeva {

namespace {

// xcb hands out replies as malloc'd blocks that the caller must release with free, not delete.
template <typename T> struct TFreeReply {
    void operator()(T* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFreeReply<T>>;

// The environment is read once, at the first call; a later Choose overwrites the stored value, and
// the variable is not looked at again.
TServerZoom::TChoice& Choice() {
    static TServerZoom::TChoice choice = qgetenv("OSKEVA_ZOOM") == "server"
                                             ? TServerZoom::TChoice::Server
                                             : TServerZoom::TChoice::Ours;
    return choice;
}

// Render must be asked for its version before its first use.
bool RenderAvailable(xcb_connection_t* x) {
    // Asked once per process: the first connection's answer stands for later calls, which saves a
    // round trip each time.
    static const bool available = [x] {
        // This block belongs to xcb's own cache, so unlike the replies it is not wrapped in TReply
        // and must not be freed.
        const xcb_query_extension_reply_t* render = xcb_get_extension_data(x, &xcb_render_id);
        if (!render || !render->present) return false;
        const TReply<xcb_render_query_version_reply_t> version(xcb_render_query_version_reply(
            x, xcb_render_query_version(x, XCB_RENDER_MAJOR_VERSION, XCB_RENDER_MINOR_VERSION),
            nullptr));
        // Filters and transforms came with 0.6.
        return version && (version->major_version > 0 || version->minor_version >= 6);
    }();
    return available;
}

// Render's picture format for the pixels of the window's visual; 0 when it has none.
xcb_render_pictformat_t FormatOfWindow(xcb_connection_t* x, xcb_window_t window) {
    const TReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    const TReply<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(x, xcb_render_query_pict_formats(x), nullptr));
    // With null passed for the error, a failed request shows up only as a null reply, reported
    // here as format 0.
    if (!attributes || !formats) return 0;
    for (auto s = xcb_render_query_pict_formats_screens_iterator(formats.get()); s.rem;
         xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem;
             xcb_render_pictdepth_next(&d))
            for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem;
                 xcb_render_pictvisual_next(&v))
                if (v.data->visual == attributes->visual) return v.data->format;
    return 0;
}

// 16.16 fixed point, as Render's transforms take it.
constexpr int32_t FixedOne = 1 << 16;

// The server samples each window pixel at its centre times 1/k, which it holds only to 1/65536:
// the error grows with the distance from the placement's corner and must stay well inside
// the half block that separates a centre from the next scene pixel, 1 / (2k). Beyond that
// (8K screens at large factors) our scaler serves.
bool SamplesExactly(const QRect& placement, int32_t factor) {
    // Rounding the scale to 1/65536 errs by at most half a unit per pixel, so the bound keeps the
    // drift under 1/(4k), half the margin. A 7680 pixel width passes at factor 4 (30720 < 32768)
    // but not at 5 (38400).
    const int64_t longest = std::max(placement.width(), placement.height());
    return longest * factor < FixedOne / 2;
}

} // namespace

void TServerZoom::Choose(TChoice choice) {
    Choice() = choice;
}

bool TServerZoom::Wanted(int32_t factor) {
    // The view passes factor 0 for modes that are not whole-factor, so they are turned away here
    // along with a plain 1:1 show.
    return Choice() == TChoice::Server && factor >= 2;
}

std::unique_ptr<TServerZoom> TServerZoom::Open(const TShmPresenter& presenter, QSize scene,
                                               const QRect& placement, int32_t factor) {
    xcb_connection_t* x = PresentConnection();
    if (!x || factor < 2 || !RenderAvailable(x) || !SamplesExactly(placement, factor))
        return nullptr;
    // InWindow multiplies scene coordinates by the factor, which holds only if the placement is an
    // exact multiple: a 320 x 200 scene at 3 must be placed as 960 x 600.
    if (placement != QRect(placement.topLeft(), scene * factor) ||
        !QRect(QPoint(0, 0), presenter.Size()).contains(placement))
        return nullptr;
    // Checked before construction because the constructor uses the format without testing it.
    if (FormatOfWindow(x, xcb_window_t(presenter.WindowId())) == 0) return nullptr;
    return std::make_unique<TServerZoom>(TKey(), presenter, scene, placement, factor);
}

TServerZoom::TServerZoom(TKey, const TShmPresenter& presenter, QSize scene, const QRect& placement,
                         int32_t factor)
    : Window(presenter.WindowId()), WindowSize(presenter.Size()), Scene(scene),
      Placement(placement), Factor(factor) {
    xcb_connection_t* x = PresentConnection();
    const auto window = xcb_window_t(Window);
    const xcb_render_pictformat_t format = FormatOfWindow(x, window);
    // The pixmap takes the window's depth because both pictures below share one format, and Render
    // requires a picture's format to match its drawable's depth.
    Pixmap = xcb_generate_id(x);
    xcb_create_pixmap(x, presenter.WindowDepth(), Pixmap, window, uint16_t(scene.width()),
                      uint16_t(scene.height()));
    Source = xcb_generate_id(x);
    xcb_render_create_picture(x, Source, Pixmap, format, 0, nullptr);
    Target = xcb_generate_id(x);
    xcb_render_create_picture(x, Target, window, format, 0, nullptr);

    // Nearest picks a single scene pixel per window pixel; a blending filter would blur the block
    // edges.
    static constexpr char Nearest[] = "nearest";
    xcb_render_set_picture_filter(x, Source, uint16_t(std::strlen(Nearest)), Nearest, 0, nullptr);
    // Rounded to the nearest 1/65536: factor 3 gives 21845. The transform maps window to scene,
    // hence the inverse of the factor: offset 7 has its centre at 7.5, which lands just below 2.5,
    // in scene pixel 2.
    const int32_t shrink = (FixedOne + factor / 2) / factor;
    const xcb_render_transform_t toScene{shrink, 0, 0, 0, shrink, 0, 0, 0, FixedOne};
    xcb_render_set_picture_transform(x, Source, toScene);
}

TServerZoom::~TServerZoom() {
    xcb_connection_t* x = PresentConnection();
    xcb_render_free_picture(x, Target);
    xcb_render_free_picture(x, Source);
    xcb_free_pixmap(x, Pixmap);
    // Sends the frees now, as they would otherwise sit in xcb's buffer until something else
    // flushed this connection.
    xcb_flush(x);
}

bool TServerZoom::Serves(const TShmPresenter& presenter, QSize scene, const QRect& placement,
                         int32_t factor) const {
    return presenter.WindowId() == Window && presenter.Size() == WindowSize && scene == Scene &&
           placement == Placement && factor == Factor;
}

// With factor 3 and the placement at (10, 20), scene area (2, 1) of 4 x 3 becomes (16, 23) of 12 x
// 9. An area wholly outside the scene comes out empty.
QRect TServerZoom::InWindow(const QRect& sceneArea) const {
    const QRect inScene = sceneArea & QRect(QPoint(0, 0), Scene);
    return QRect(Placement.topLeft() + inScene.topLeft() * Factor, inScene.size() * Factor);
}

void TServerZoom::Present(TShmPresenter& presenter, const QImage& scene,
                          const std::vector<QRect>& areas) {
    // A new pixmap's contents are undefined, so a partial update must not be shown before one full
    // upload.
    if (!Filled) return PresentAll(presenter, scene);
    std::vector<QRect> shown;
    for (const QRect& area : areas)
        if (const QRect r = InWindow(area); !r.isEmpty()) shown.push_back(r);
    PutAndShow(presenter, scene, areas, shown);
}

void TServerZoom::PresentAll(TShmPresenter& presenter, const QImage& scene) {
    Filled = true;
    PutAndShow(presenter, scene, {scene.rect()}, {QRect(QPoint(0, 0), WindowSize)});
}

void TServerZoom::Show(TShmPresenter& presenter, const QImage& scene,
                       const std::vector<QRect>& areas) {
    if (!Filled) return PresentAll(presenter, scene);
    // No scene areas are uploaded: the pixmap already holds the pixels, and only the composites
    // are repeated.
    PutAndShow(presenter, scene, {}, areas);
}

void TServerZoom::PutAndShow(TShmPresenter& presenter, const QImage& scene,
                             const std::vector<QRect>& sceneAreas,
                             const std::vector<QRect>& windowAreas) {
    presenter.PutInto(
        Pixmap, Scene, sceneAreas,
        [&](const QRect& area, const TViewPixels& out) { CopyArea(scene, area, out); },
        [&] { ShowAreas(windowAreas); });
}

void TServerZoom::ShowAreas(const std::vector<QRect>& windowAreas) const {
    xcb_connection_t* x = PresentConnection();
    QRegion outside;
    for (const QRect& asked : windowAreas) {
        const QRect inside = asked & Placement;
        // Gathered before the skip below, so an area lying entirely in the border is still
        // blackened. The region also merges overlaps, so no border pixel is filled twice.
        outside += QRegion(asked) - Placement;
        if (inside.isEmpty()) continue;
        // The window pixel's centre, less the placement's corner, is what the transform
        // brings back into the scene.
        xcb_render_composite(x, XCB_RENDER_PICT_OP_SRC, Source, XCB_RENDER_PICTURE_NONE, Target,
                             int16_t(inside.left() - Placement.left()),
                             int16_t(inside.top() - Placement.top()), 0, 0, int16_t(inside.left()),
                             int16_t(inside.top()), uint16_t(inside.width()),
                             uint16_t(inside.height()));
    }
    // For a 960 x 600 placement at (20, 50) in a 1000 x 700 window, a full show leaves four
    // rectangles: bands above and below, and a strip on each side.
    std::vector<xcb_rectangle_t> black;
    for (const QRect& r : outside)
        black.push_back(
            {int16_t(r.left()), int16_t(r.top()), uint16_t(r.width()), uint16_t(r.height())});
    if (black.empty()) return;
    const xcb_render_color_t opaqueBlack{0, 0, 0, 0xffff};
    xcb_render_fill_rectangles(x, XCB_RENDER_PICT_OP_SRC, Target, opaqueBlack,
                               uint32_t(black.size()), black.data());
}

} // namespace Uoskeva
