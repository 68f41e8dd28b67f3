// Turns arbitrary bytes into a sequence of engine calls on a small scene: pools of any size,
// every command on any slot (negative, beyond Count, empty), unknown toon names, extreme
// floats, rectangles inside out or far away, fields an owner may set to anything, and frame
// cycles in between. Whatever the input, the engine must neither crash, nor touch memory it
// does not own, nor do anything the language leaves undefined.

#include "fuzz_input.h"

#include <sprites/qt/image.h>
#include <sprites/qt/services.h>
#include <sprites/sprites.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

using namespace Sprites;

namespace {

constexpr int32_t SceneWidth = 40;
constexpr int32_t SceneHeight = 30;
// Enough slots and pools to cover several of each, few enough to keep an execution fast.
constexpr int32_t MaxPoolSize = 300;
constexpr size_t MaxPools = 6;
constexpr int MaxSteps = 400;

const char* const ToonNames[] = {"spark", "SPARK", "big", "decor", "nothing", "", "sparks"};

std::unique_ptr<TBitmap> Picture(int32_t w, int32_t h, uint8_t seed) {
    auto b = std::make_unique<TBitmap>(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if ((x * 7 + y * 3 + seed) % 5 != 0) b->SetPixel(x, y, RGB(uint8_t(x * 9), seed, 200));
    return b;
}

// A point up to 64 away from (the saturated) X.
int32_t Near(int32_t x, uint8_t offset) {
    return SaturateToInt(double(x) + double(int8_t(offset) / 2));
}

// The pictures every scene starts from, drawn once.
struct TPictures {
    std::unique_ptr<TBitmap> Backdrop = Picture(SceneWidth, SceneHeight, 1);
    std::unique_ptr<TBitmap> Strip = Picture(38, 8, 2);
    std::unique_ptr<TBitmap> Big = Picture(20, 20, 3);
    std::unique_ptr<TBitmap> Decor = Picture(12, 9, 4);
    std::unique_ptr<TBitmap> ShowSized = Picture(605, 386, 5);
};

const TPictures& Pictures() {
    static const TPictures pictures;
    return pictures;
}

struct TScene {
    TBitmap Screen{SceneWidth, SceneHeight};
    TBitmap Spare{16, 12};
    TDamage Damage;
    std::unique_ptr<TAlbum> Album;
    bool ShowSized = false;
};

std::string ToonName(TFuzzInput& in) {
    return ToonNames[in.Byte() % std::size(ToonNames)];
}

TPool& AnyPool(TScene& scene, TFuzzInput& in) {
    return *scene.Album->Pools[in.Byte() % scene.Album->Pools.size()];
}

TCanvas& AnyCanvas(TScene& scene, TFuzzInput& in) {
    switch (in.Byte() % 4) {
    case 0:
        return scene.Screen.Canvas();
    case 1:
        return scene.Album->Work->Canvas();
    case 2:
        return scene.Album->Background->Canvas();
    default:
        return scene.Spare.Canvas();
    }
}

// Up to Longest bytes of anything: text is read as UTF-8 and may not be.
std::string AnyText(TFuzzInput& in, size_t longest = 63) {
    std::string text(in.Byte() % (longest + 1), '\0');
    for (char& c : text)
        c = static_cast<char>(in.Byte());
    return text;
}

const char* const FontNames[] = {"Arial", "", "No Such Font", "Liberation Serif", "monospace"};

TFont AnyFont(TFuzzInput& in) {
    TFont font;
    font.Name = FontNames[in.Byte() % std::size(FontNames)];
    font.Height = in.Bool() ? in.Int() : in.Byte() % 64;
    font.Color = in.Raw32();
    font.Bold = in.Bool();
    return font;
}

// The brush, pen and font a drawing command uses; the canvas keeps them, as an owner's
// would.
void SetDrawingState(TCanvas& canvas, TFuzzInput& in) {
    canvas.Brush = TBrush{in.Raw32(), TBrushStyle(in.Byte() % 2)};
    canvas.Pen = TPen{in.Raw32(), in.Int()};
    canvas.Font = AnyFont(in);
}

// A file of the input's bytes, for the picture decoders; one per process, rewritten each
// time.
std::string PictureFile(TFuzzInput& in) {
    static const std::string path = "/tmp/engine_fuzz_picture_" + std::to_string(getpid());
    const uint32_t size = in.Raw32() % 4096;
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(in.Byte());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

constexpr QImage::Format RawFormats[] = {
    QImage::Format_Mono,   QImage::Format_MonoLSB,    QImage::Format_Indexed8,
    QImage::Format_RGB32,  QImage::Format_ARGB32,     QImage::Format_RGB16,
    QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_RGBA64,
    QImage::Format_Alpha8, QImage::Format_RGBX8888,   QImage::Format_A2BGR30_Premultiplied};

// The input's bytes as the pixels of an image of any format and a size they can fill.
QImage RawImage(TFuzzInput& in) {
    const QImage::Format format = RawFormats[in.Byte() % std::size(RawFormats)];
    const int w = 1 + in.Byte() % 40, h = 1 + in.Byte() % 30;
    QImage image(w, h, format);
    if (image.isNull()) return image;
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        image.bits()[i] = in.Byte();
    if (format == QImage::Format_Indexed8 && in.Bool())
        image.setColorTable({in.Raw32(), in.Raw32()});
    return image;
}

// ---------------------------------------------------------------- the pool's commands

using TCommand = void (*)(TScene&, TFuzzInput&, TPool&, int32_t);

constexpr TCommand SlotCommands[] = {
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.Load(i, ToonName(in)); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.NewSprite(i, in.Choice(4)); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) { p.Kill(i); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) { p.EraseSprite(i); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetTrace(i, in.Bool()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetToon(i, ToonName(in)); },
    [](TScene& scene, TFuzzInput& in, TPool& p, int32_t i) {
        const int32_t from = in.Int();
        p.CopyFrom(i, from, AnyPool(scene, in));
    },
    // From any pool, this one and this very slot included.
    [](TScene& scene, TFuzzInput& in, TPool& p, int32_t i) {
        if (const TSprite* s = AnyPool(scene, in).GetSprite(in.Int())) p.CopySprite(i, *s);
    },
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) {
        if (const TSprite* s = p.GetSprite(i)) p.CopySprite(i, *s);
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetCountdown(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetDelay(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetLimits(i, in.AnyRect()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetActive(i, in.Bool()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetShown(i, in.Bool()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetAngle(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetFrameDelay(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetFrame(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetDepth(i, in.Int()); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const float x = in.Float();
        p.MoveTo(i, x, in.Float());
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const float x = in.Float();
        p.SetSpeed(i, x, in.Float());
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const float x = in.Float();
        p.SetAccel(i, x, in.Float());
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const float x = in.Float();
        p.SetDamping(i, x, in.Float());
    },
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) { p.Halt(i); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) { p.SetAccel(i, 0, p.BrakeTo(i, in.Int())); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const int32_t x = in.Int(), y = in.Int();
        p.GlideTo(i, x, y, in.Int());
    },
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) { p.SetAngle(i, p.Heading(i)); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const int32_t l = in.Choice(4), t = in.Choice(4), r = in.Choice(4);
        p.SetEdges(i, l, t, r, in.Choice(4));
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const int32_t last = in.Int(), from = in.Int(), to = in.Int();
        const float slow = in.Float(), fast = in.Float();
        p.Scatter(i, last, from, to, slow, fast, in.Float());
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const float dx = in.Float(), dy = in.Float();
        p.SetFollow(i, dx, dy, in.Bool());
    },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.StartTrail(); },
    // The getters: their answers are not checked, only that asking is safe.
    [](TScene&, TFuzzInput&, TPool& p, int32_t i) {
        const volatile int64_t sum = int64_t{p.GetCountdown(i)} + p.GetDelay(i) + p.GetAngle(i) +
                                     p.GetX(i) + p.GetY(i) + p.GetGlyphAngle(i) + p.GetGlyphX(i) +
                                     p.GetGlyphY(i) + p.IsActive(i) + p.CountSprites();
        const volatile float speed = p.GetSpeedX(i) + p.GetSpeedY(i);
        (void)sum;
        (void)speed;
    },
};

// The frame cycle whole and in its parts, which an owner may call apart.
constexpr TCommand CycleCommands[] = {
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.Animate(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.Animate(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.Animate(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.EraseAll(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.MoveAll(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.DrawAll(); },
    [](TScene&, TFuzzInput&, TPool& p, int32_t) { p.ShowAll(); },
};

// ---------------------------------------------------------------- public fields

// The fields an owner may set directly, to any value: the common ones and each kind's own.
// The draw list, the slot number and the toon pointer are the engine's bookkeeping and are
// left alone.
void SetSpriteField(TFuzzInput& in, TSprite& s) {
    switch (in.Byte() % 24) {
    case 0:
        s.Countdown = in.Int();
        break;
    case 1:
        s.CountdownReload = in.Int();
        break;
    case 2:
        s.Delay = in.Int();
        break;
    case 3:
        s.Flags = in.Byte();
        break;
    case 4:
        s.Frame = in.Int();
        break;
    case 5:
        s.FrameTick = in.Int();
        break;
    case 6:
        s.FrameStep = in.Int();
        break;
    case 7:
        s.FrameMode = in.Choice(4);
        break;
    case 8:
        s.X = in.Int();
        break;
    case 9:
        s.Y = in.Int();
        break;
    case 10:
        s.HalfWidth = in.Int();
        break;
    case 11:
        s.HalfHeight = in.Int();
        break;
    case 12:
        s.Limits = in.AnyRect();
        break;
    case 13:
        s.Span = in.AnyRect();
        break;
    case 14:
        s.SourceRect = in.AnyRect();
        break;
    case 15:
        for (int32_t* side : {&s.Edges.Left, &s.Edges.Top, &s.Edges.Right, &s.Edges.Bottom})
            *side = in.Choice(4);
        break;
    case 16:
        s.BounceFactor = {in.Float(), in.Float(), in.Float(), in.Float()};
        break;
    case 17:
        s.FollowLag = in.Int();
        break;
    case 18:
        s.FollowDX = in.Int();
        break;
    case 19:
        s.FollowOffsetX = in.Float();
        break;
    case 20:
        s.FollowOffsetY = in.Float();
        break;
    case 21:
        s.PosX = in.Float();
        break;
    default:
        s.FrameDelay = in.Int();
        break;
    }
}

void SetKindField(TFuzzInput& in, TSprite& s) {
    switch (s.Kind()) {
    case TSpriteKind::Ellipse: {
        auto& e = static_cast<TEllipse&>(s);
        switch (in.Byte() % 9) {
        case 0:
            e.RadiusX = in.Float();
            break;
        case 1:
            e.RadiusY = in.Float();
            break;
        case 2:
            e.CentreX = in.Float();
            break;
        case 3:
            e.CentreY = in.Float();
            break;
        case 4:
            e.PhaseStep = in.Float();
            break;
        case 5:
            e.Phase = in.Float();
            break;
        case 6:
            e.Tilted = in.Int();
            break;
        case 7:
            e.TiltCos = in.Float();
            break;
        default:
            e.TiltSin = in.Float();
            break;
        }
        break;
    }
    case TSpriteKind::Wanderer: {
        auto& w = static_cast<TWanderer&>(s);
        switch (in.Byte() % 4) {
        case 0:
            w.MaxSpeedX = in.Float();
            break;
        case 1:
            w.MaxSpeedY = in.Float();
            break;
        case 2:
            w.WanderPeriod = in.Int();
            break;
        default:
            w.WanderTick = in.Int();
            break;
        }
        break;
    }
    case TSpriteKind::Ball:
        static_cast<TBall&>(s).BallTag = in.Raw32();
        break;
    case TSpriteKind::Sprite:
        SetSpriteField(in, s);
        break;
    }
}

constexpr TCommand FieldCommands[] = {
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        if (TSprite* s = p.GetSprite(i)) SetSpriteField(in, *s);
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        if (TSprite* s = p.GetSprite(i)) SetKindField(in, *s);
    },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t) { p.Trail = in.Int(); },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t) { p.TrailCursor = in.Int(); },
};

// ---------------------------------------------------------------- the album

constexpr TCommand AlbumCommands[] = {
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const int32_t pictureWidth = in.Byte() % 48, pictureHeight = in.Byte() % 24;
        const auto picture = Picture(pictureWidth, pictureHeight, in.Byte());
        // The count stays small: a toon of a million frames is slow, not wrong.
        const int32_t count = in.Int() % 64, rows = in.Int(), columns = in.Int();
        const int32_t w = in.Int() % 24, h = in.Int() % 24, spacing = in.Int();
        const TColor key = in.Raw32();
        scene.Album->AddToon(ToonName(in), *picture, count, rows, columns, w, h, spacing, key);
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const TBitmap& picture = *Pictures().Decor;
        const int32_t left = in.Int(), top = in.Int(), w = in.Int() % 64, h = in.Int() % 64;
        scene.Album->AddDecor(ToonName(in), picture, left, top, w, h);
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) { scene.Album->RemoveDecor(ToonName(in)); },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) { scene.Album->Paint(in.AnyRect()); },
    [](TScene& scene, TFuzzInput&, TPool&, int32_t) { scene.Album->Paint(scene.Album->GetRect()); },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const int32_t w = int32_t(in.Byte() % 64);
        const int32_t h = int32_t(in.Byte() % 48);
        scene.Album->SetBackground(*Picture(w, h, in.Byte()));
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        if (scene.Album->Pools.size() < MaxPools) scene.Album->NewPool(in.Int() % MaxPoolSize);
    },
    // From the screen, the spare bitmap or one of the album's own buffers.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        scene.Album->SetBackground(AnyCanvas(scene, in).Bitmap());
    },
    // Any count at all: the pool takes what it can hold.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        if (scene.Album->Pools.size() < MaxPools) scene.Album->NewPool(in.Int());
    },
    // Glyphs of a font thousands of pixels high are real toons of millions of pixels each:
    // slow, not wrong. Each glyph is drawn nine times by Qt's text engine, then cut, masked
    // and copied pixel by pixel: with up to 15 glyphs this one command took more than half
    // of a long run's time. Each byte makes its own glyph, so three bytes still reach every
    // glyph and every placement; TextOut and the measures take any text.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const std::string prefix = ToonName(in), text = AnyText(in, 3);
        TFont font = AnyFont(in);
        font.Height %= 64;
        const TColor outline = in.Raw32();
        scene.Album->AddTextToons(prefix, text, font, outline, in.Raw32());
    },
    // The show's own size, for scenes where a pool's sprites spread as they do in the show;
    // once an input, as every copy of the whole scene costs a thousand small ones.
    [](TScene& scene, TFuzzInput&, TPool&, int32_t) {
        if (scene.ShowSized) return;
        scene.ShowSized = true;
        scene.Album->SetBackground(*Pictures().ShowSized);
    },
};

// ---------------------------------------------------------------- the drawing layer

constexpr TCommand CanvasCommands[] = {
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        const TCanvas& source = AnyCanvas(scene, in);
        dest.CopyMode = TCopyMode(in.Byte() % 4);
        const TRect to = in.AnyRect();
        dest.CopyRect(to, source, in.AnyRect());
        dest.CopyMode = SRCCOPY;
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        const TRect to = in.AnyRect();
        scene.Spare.Transparent = in.Bool();
        dest.StretchDraw(to, scene.Spare);
        scene.Spare.Transparent = false;
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        const int32_t x = in.Int(), y = in.Int();
        dest.Draw(x, y, AnyCanvas(scene, in).Bitmap());
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        dest.Brush.Color = in.Raw32();
        dest.FillRect(in.AnyRect());
        dest.Brush.Color = clWhite;
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        dest.Pen.Width = in.Int() % 8;
        const int32_t l = in.Int(), t = in.Int(), r = in.Int();
        dest.Ellipse(l, t, r, in.Int());
        dest.Pen.Width = 1;
    },
    // Lines stay short: a line is drawn point by point, so a long one costs its length.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        const int32_t x = in.Int(), y = in.Int();
        dest.MoveTo(x, y);
        const int32_t toX = Near(x, in.Byte());
        dest.LineTo(toX, Near(y, in.Byte()));
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const int32_t x = in.Int(), y = in.Int();
        scene.Spare.SetPixel(x, y, scene.Spare.Pixel(y, x));
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const int32_t w = in.Int() % 32;
        scene.Spare.SetSize(w, in.Int() % 32);
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) { scene.Spare.SetMonochrome(in.Bool()); },
    [](TScene& scene, TFuzzInput&, TPool&, int32_t) { scene.Damage.Take(); },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        SetDrawingState(dest, in);
        const int32_t x = in.Int(), y = in.Int();
        dest.TextOut(x, y, AnyText(in));
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        dest.Font = AnyFont(in);
        const std::string text = AnyText(in);
        const volatile int64_t size = int64_t{dest.TextWidth(text)} + dest.TextHeight(text);
        (void)size;
    },
    // Long lines, and pens of any width and colour.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        SetDrawingState(dest, in);
        const int32_t x = in.Int(), y = in.Int();
        dest.MoveTo(x, y);
        const int32_t toX = in.Int();
        dest.LineTo(toX, in.Int());
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        TCanvas& dest = AnyCanvas(scene, in);
        SetDrawingState(dest, in);
        const int32_t l = in.Int(), t = in.Int(), r = in.Int();
        dest.Ellipse(l, t, r, in.Int());
    },
    // Sizes Qt cannot allocate (their bytes overflow), which must leave the bitmap empty.
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const int32_t w = INT32_MAX - in.Byte(), h = INT32_MAX - in.Byte();
        scene.Spare.SetSize(w, h);
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        if (!scene.Spare.LoadFromFile(PictureFile(in))) return;
        // Whatever it decoded, it stays small enough to copy around.
        scene.Spare.SetSize(scene.Spare.Width() % 64, scene.Spare.Height() % 64);
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        QtPlatform::Assign(scene.Spare, RawImage(in));
    },
    [](TScene& scene, TFuzzInput& in, TPool&, int32_t) {
        const uint32_t size = in.Raw32() % 4096;
        QByteArray bytes(qsizetype(size), '\0');
        for (char& c : bytes)
            c = static_cast<char>(in.Byte());
        QtPlatform::Assign(scene.Spare, QImage::fromData(bytes));
        scene.Spare.SetSize(scene.Spare.Width() % 64, scene.Spare.Height() % 64);
    },
};

// ---------------------------------------------------------------- the shared tables

constexpr TCommand TableCommands[] = {
    [](TScene&, TFuzzInput& in, TPool&, int32_t i) {
        const float a = in.Float();
        const volatile float v = RandomFloat(a, in.Float()) + SinDeg(i) + CosDeg(i);
        (void)v;
    },
    [](TScene&, TFuzzInput& in, TPool&, int32_t i) {
        const volatile int32_t v = RandomInt(i, in.Int());
        (void)v;
    },
    [](TScene&, TFuzzInput&, TPool&, int32_t i) { StreamCursor = i; },
    [](TScene&, TFuzzInput& in, TPool& p, int32_t i) {
        const int32_t bit = in.Choice(8);
        if (TSprite* s = p.GetSprite(i)) SetBit(bit, in.Bool(), s->Flags);
    },
};

template <size_t N> void RunFrom(const TCommand (&commands)[N], TScene& scene, TFuzzInput& in) {
    const TCommand command = commands[in.Byte() % N];
    TPool& pool = AnyPool(scene, in);
    command(scene, in, pool, in.Int());
}

// Pool commands come most often; each group is still reached by one input byte in a few.
void RunCommand(TScene& scene, TFuzzInput& in) {
    const uint8_t group = in.Byte() % 16;
    if (group < 7) return RunFrom(SlotCommands, scene, in);
    if (group < 10) return RunFrom(CycleCommands, scene, in);
    if (group < 12) return RunFrom(FieldCommands, scene, in);
    if (group < 13) return RunFrom(AlbumCommands, scene, in);
    if (group < 15) return RunFrom(CanvasCommands, scene, in);
    RunFrom(TableCommands, scene, in);
}

// Two toons, one with fuzzed cutting, a decor, and one to three pools of fuzzed sizes.
void BuildScene(TScene& scene, TFuzzInput& in) {
    scene.Screen.Canvas().Damage = &scene.Damage;
    scene.Album = std::make_unique<TAlbum>(scene.Screen.Canvas(), *Pictures().Backdrop);
    TAlbum& album = *scene.Album;
    album.AddToon("spark", *Pictures().Strip, 4, 1, 4, 8, 8, 0, clBlack);
    const int32_t count = in.Int() % 8, rows = in.Int() % 4, columns = in.Int() % 4;
    const int32_t w = in.Int() % 32, h = in.Int() % 32, spacing = in.Int() % 8;
    album.AddToon("big", *Pictures().Big, count, rows, columns, w, h, spacing, clLime);
    album.AddDecor("decor", *Pictures().Decor, 10, 10, 12, 9);
    for (int p = 0, n = 1 + in.Byte() % 3; p < n; ++p)
        album.NewPool(in.Int() % MaxPoolSize);
}

// The stream every input starts from, so that a finding reproduces; refilling it from a seed
// for each input would cost more than most inputs.
std::array<float, StreamSize> StartStream;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    QtPlatform::InstallServices();
    SeedStream(1);
    StartStream = RandomStream;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RandomStream = StartStream;
    StreamCursor = 0;
    TFuzzInput in(data, size);
    TScene scene;
    BuildScene(scene, in);
    for (int steps = 0; steps < MaxSteps && !in.Empty(); ++steps)
        RunCommand(scene, in);
    // The album goes before the screen it presents on: pools restore under their sprites.
    scene.Album.reset();
    return 0;
}
