/*
 * Passes the user's options and a choice of clock on to the session's parts.
 */
#include "session.h"

#include "core/options/apply_options.h"

namespace Uoskeva {

TShowSession::TShowSession() = default;

TShowSession::TShowSession(TShowClock& platformClock) : TShowDriver(platformClock) {}

void TShowSession::ApplyOptions(const TShowOptions& options) {
    // Qualified, since the member's own name hides the free function.
    Uoskeva::ApplyOptions({Show(), Sound(), TheCountdown}, options);
    Presses.Replace(options.Presses);
}

void TShowSession::CountOnShowTime(int64_t startMs) {
    TheCountdown.SetClock([this, startMs] { return startMs + NowMs(); });
}

} // namespace Uoskeva
