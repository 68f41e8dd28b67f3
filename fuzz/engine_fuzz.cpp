// Turns arbitrary bytes into a sequence of engine calls on a small scene: pools of any size,
// every command on any slot, unknown toon names, extreme floats, rectangles inside out or far
// away, frame cycles in between. Whatever the input, the engine must neither crash nor touch
// memory it does not own.

#include <sprites.h>

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

using namespace Sprites;

namespace {

class Input {
  public:
    Input(const uint8_t* data, size_t size) : Data(data), Size(size) {}
    bool Empty() const { return Pos >= Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    int32_t Int() {
        // Mostly small numbers around the slots and the scene, sometimes the extremes.
        switch (Byte() % 8) {
        case 0:
            return std::numeric_limits<int32_t>::min();
        case 1:
            return std::numeric_limits<int32_t>::max();
        case 2: {
            int32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = int32_t(uint32_t(v) << 8 | Byte());
            return v;
        }
        default:
            return int32_t(int8_t(Byte()));
        }
    }
    float Float() {
        static constexpr float Specials[] = {0.0f,
                                             -0.0f,
                                             1e30f,
                                             -1e30f,
                                             std::numeric_limits<float>::infinity(),
                                             -std::numeric_limits<float>::infinity(),
                                             std::numeric_limits<float>::quiet_NaN(),
                                             std::numeric_limits<float>::denorm_min(),
                                             0.5f,
                                             -0.5f};
        const uint8_t kind = Byte();
        if (kind < 40) return Specials[kind % 10];
        return float(int8_t(Byte())) / float(1 + Byte() % 16);
    }
    TRect AnyRect() { return Rect(Int(), Int(), Int(), Int()); }

  private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

const char* const ToonNames[] = {"spark", "SPARK", "big", "decor", "nothing", ""};

std::unique_ptr<TBitmap> Picture(int32_t w, int32_t h, uint8_t seed) {
    auto b = std::make_unique<TBitmap>(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if ((x * 7 + y * 3 + seed) % 5 != 0) b->SetPixel(x, y, RGB(uint8_t(x * 9), seed, 200));
    return b;
}

void RunCommand(Input& in, TAlbum& album, TPool& pool) {
    const int32_t i = in.Int();
    switch (in.Byte() % 40) {
    case 0:
        pool.Load(i, ToonNames[in.Byte() % 6]);
        break;
    case 1:
        pool.NewSprite(i, in.Int());
        break;
    case 2:
        pool.Kill(i);
        break;
    case 3:
        pool.EraseSprite(i);
        break;
    case 4:
        pool.SetTrace(i, in.Byte() & 1);
        break;
    case 5:
        pool.SetToon(i, ToonNames[in.Byte() % 6]);
        break;
    case 6:
        pool.CopyFrom(i, in.Int(), *album.Pools[in.Byte() % album.Pools.size()]);
        break;
    case 7:
        if (TSprite* s = pool.GetSprite(in.Int())) pool.CopySprite(i, *s);
        break;
    case 8:
        pool.SetCountdown(i, in.Int());
        break;
    case 9:
        pool.SetDelay(i, in.Int());
        break;
    case 10:
        pool.SetLimits(i, in.AnyRect());
        break;
    case 11:
        pool.SetActive(i, in.Byte() & 1);
        break;
    case 12:
        pool.SetShown(i, in.Byte() & 1);
        break;
    case 13:
        pool.SetAngle(i, in.Int());
        break;
    case 14:
        pool.SetFrameDelay(i, in.Int());
        break;
    case 15:
        pool.SetFrame(i, in.Int());
        break;
    case 16:
        pool.SetDepth(i, in.Int());
        break;
    case 17:
        pool.MoveTo(i, in.Float(), in.Float());
        break;
    case 18:
        pool.SetSpeed(i, in.Float(), in.Float());
        break;
    case 19:
        pool.SetAccel(i, in.Float(), in.Float());
        break;
    case 20:
        pool.SetDamping(i, in.Float(), in.Float());
        break;
    case 21:
        pool.Halt(i);
        break;
    case 22:
        pool.SetAccel(i, 0, pool.BrakeTo(i, in.Int()));
        break;
    case 23:
        pool.GlideTo(i, in.Int(), in.Int(), in.Int());
        break;
    case 24:
        pool.SetAngle(i, pool.Heading(i));
        break;
    case 25:
        pool.SetEdges(i, in.Int(), in.Int(), in.Int(), in.Int());
        break;
    case 26:
        pool.Scatter(i, in.Int(), in.Int(), in.Int(), in.Float(), in.Float(), in.Float());
        break;
    case 27:
        pool.SetFollow(i, in.Float(), in.Float(), in.Byte() & 1);
        break;
    case 28:
        pool.StartTrail();
        break;
    case 29:
        if (TSprite* s = pool.GetSprite(i)) s->FollowLag = in.Int();
        break;
    case 30:
        if (TSprite* s = pool.GetSprite(i)) s->FrameMode = in.Int();
        break;
    case 31:
        album.AddDecor("decor", *Picture(12, 9, in.Byte()), in.Int(), in.Int(), in.Int() % 64,
                       in.Int() % 64);
        break;
    case 32:
        album.RemoveDecor("decor");
        break;
    case 33:
        album.Paint(album.GetRect());
        break;
    case 34:
        pool.GetGlyphAngle(i);
        pool.GetGlyphX(i);
        pool.GetGlyphY(i);
        break;
    case 35:
        pool.GetX(i);
        pool.GetY(i);
        pool.GetSpeedX(i);
        pool.GetSpeedY(i);
        pool.IsActive(i);
        break;
    default:
        pool.Animate();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    TBitmap screen(40, 30);
    const auto backdrop = Picture(40, 30, 1);
    TAlbum album(screen.Canvas(), *backdrop);
    album.AddToon("spark", *Picture(38, 8, 2), 4, 1, 4, 8, 8, 0, clBlack);
    album.AddToon("big", *Picture(20, 20, 3), in.Int() % 8, in.Int() % 4, in.Int() % 4,
                  in.Int() % 32, in.Int() % 32, in.Int() % 8, clLime);
    album.AddDecor("decor", *Picture(12, 9, 4), 10, 10, 12, 9);
    for (int p = 0, n = 1 + in.Byte() % 3; p < n; ++p)
        album.NewPool(in.Int() % 300);
    for (int steps = 0; steps < 400 && !in.Empty(); ++steps)
        RunCommand(in, album, *album.Pools[in.Byte() % album.Pools.size()]);
    return 0;
}
