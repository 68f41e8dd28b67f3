#include "progress_line.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace Uoskeva::Record {

namespace {

constexpr auto RedrawEvery = std::chrono::milliseconds(250);

} // namespace

TProgressLine::TProgressLine(int64_t frames, int32_t fps)
    : OnTerminal(isatty(STDERR_FILENO) == 1), Frames(std::max<int64_t>(frames, 1)), Fps(fps) {}

void TProgressLine::Show(int64_t framesDone) {
    if (!OnTerminal) return;
    const TClock::time_point now = TClock::now();
    if (Shown && now - LastShown < RedrawEvery && framesDone < Frames) return;
    LastShown = now;
    Shown = true;
    const double real = std::chrono::duration<double>(now - Started).count();
    const double filmed = static_cast<double>(framesDone) / Fps;
    const double speed = real > 0 ? filmed / real : 0;
    const double left = speed > 0 ? static_cast<double>(Frames - framesDone) / Fps / speed : 0;
    std::fprintf(stderr, "\roskeva: frame %lld of %lld, %3d %%, %.1fx real time, %d s left  ",
                 static_cast<long long>(framesDone), static_cast<long long>(Frames),
                 static_cast<int>(100 * framesDone / Frames), speed, static_cast<int>(left + 0.5));
    std::fflush(stderr);
}

void TProgressLine::End() {
    if (OnTerminal && Shown) std::fputc('\n', stderr);
}

} // namespace Uoskeva::Record
