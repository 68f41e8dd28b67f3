#pragma once
// What the recorder asks of a video file, free of any codec library's types: the program
// speaks to it through this interface only, so the libraries behind it are loaded only
// when something is recorded.

#include <cstdint>
#include <span>
#include <string>

namespace Uoskeva::Record {

enum class TContainer { Mp4, Webm, Gif };

struct TVideoSettings {
    std::string Path; // written as it is: the caller renames it once finished
    std::string Name; // the file as messages name it: the final name, made printable
    TContainer Container = TContainer::Mp4;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Fps = 30;
    bool Audio = false; // a stereo track of float samples at SampleRate
    int32_t SampleRate = 0;
};

// A rectangle of a picture, in pixels.
struct TPictureArea {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

class TVideoWriter {
  public:
    virtual ~TVideoWriter() = default;
    // One picture of Width x Height pixels, 0xffRRGGBB words, `stride` bytes a row. Every
    // pixel that differs from the last picture lies in `changed` (the first picture is new
    // everywhere, whatever it says): the writer converts only that area again.
    virtual bool AddFrame(const uint32_t* pixels, int32_t stride, const TPictureArea& changed) = 0;
    // Interleaved left, right, in [-1, 1]; any number of frames.
    virtual bool AddAudio(std::span<const float> stereo) = 0;
    // Flushes the encoders and closes the file; a file not finished is not playable.
    virtual bool Finish() = 0;
    // Why the last call failed, on one line that names the file by its Name.
    virtual std::string Error() const = 0;
};

// The one symbol of the shared module that holds the codecs. Returns nullptr and says why
// in `error` when the file cannot be opened; the caller owns what it returns.
using TOpenVideoWriter = TVideoWriter* (*)(const TVideoSettings& settings, std::string& error);
inline constexpr char OpenVideoWriterSymbol[] = "OskevaOpenVideoWriter";

} // namespace Uoskeva::Record
