#pragma once
// Puts a window's changed areas straight to the X server from shared memory: one MIT-SHM
// request per area, with nothing of Qt's painting or backing store in between. The presenter
// speaks over a connection of its own, so the server's answers wake neither Qt's X thread nor
// the event loop: each is collected when its segment is next written, a frame later.

#include "scaler.h"

#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace Uoskeva {

// The connection presenters speak over (none where they cannot be had): other requests on
// it stay in order with the frames.
xcb_connection_t* PresentConnection();

class TShmPresenter {
  public:
    // Writes the view's pixels of an area.
    using TFill = std::function<void(const QRect& area, const TViewPixels& out)>;

    // A presenter for the native window `windowId` of `size` pixels; none where the platform
    // is not X11, the server cannot share memory with us (a remote display) or the window's
    // pixels are not 32-bit 0xRRGGBB, and then Qt's own path serves.
    // A segment holds at most `segmentPixels`: the default takes a whole frame of a
    // 1920 x 1080 screen, and a larger frame goes in bands.
    static constexpr size_t DefaultSegmentPixels = size_t(1) << 21;
    static std::unique_ptr<TShmPresenter> Open(uint64_t windowId, QSize size,
                                               size_t segmentPixels = DefaultSegmentPixels);
    // Whether presenters can be had at all in this process (X11 with MIT-SHM), without a
    // window yet: a view must choose how it paints before its window exists.
    static bool Available();
    // Views made from now on use presenters (when available) or leave it all to Qt; both
    // show the same pixels, and comparing them needs both. OSKEVA_PRESENT=qt starts with Qt.
    static void Allow(bool allowed);
    // Only Open makes one; the key keeps the constructor to it.
    class TKey {
        friend class TShmPresenter;
        TKey() = default;
    };
    TShmPresenter(TKey, uint64_t windowId, QSize size, uint8_t depth);
    ~TShmPresenter();
    TShmPresenter(const TShmPresenter&) = delete;
    TShmPresenter& operator=(const TShmPresenter&) = delete;

    // Fills and puts `areas` (window coordinates, clipped to the window). Waits only when a
    // frame needs more than a segment holds, as a whole large screen does.
    void Put(const std::vector<QRect>& areas, const TFill& fill);
    // The same into another drawable of the window's depth (its coordinates, clipped to
    // `bounds`); `then` adds its requests before the frame is sent.
    void PutInto(uint32_t drawable, QSize bounds, const std::vector<QRect>& areas,
                 const TFill& fill, const std::function<void()>& then);
    QSize Size() const { return WindowSize; }
    uint64_t WindowId() const { return Window; }
    uint8_t WindowDepth() const { return Depth; }
    // Requests sent so far, one per area put.
    int64_t PutCount() const { return Puts; }

  private:
    struct TSegment;
    bool Attach(size_t pixels);
    TSegment& NextSegment();
    // Asks the server to say when it has read the segment, and sends the frame.
    void Send(TSegment& segment);

    uint64_t Window;
    QSize WindowSize;
    uint8_t Depth;
    uint32_t Gc = 0;
    size_t Capacity = 0; // pixels a segment holds
    std::vector<std::unique_ptr<TSegment>> Segments;
    size_t Current = 0;
    int64_t Puts = 0;
};

} // namespace Uoskeva
