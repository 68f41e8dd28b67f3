#include "session.h"

#include "options/apply_options.h"

namespace Uoskeva {

TShowSession::TShowSession() : TShowSession(std::make_unique<TShowDriver>()) {}

TShowSession::TShowSession(TShowClock& platformClock)
    : TShowSession(std::make_unique<TShowDriver>(platformClock)) {}

TShowSession::TShowSession(std::unique_ptr<TShowDriver> driver)
    : TheDriver(std::move(driver)), TheCountdown(TheDriver->Show()),
      TheActions({TheDriver->Show(), TheDriver->Sound(), TheCountdown}), Presses(TheActions, {}) {}

void TShowSession::ApplyOptions(const TShowOptions& options) {
    Uoskeva::ApplyOptions({Show(), Sound(), TheCountdown}, options);
    Presses.Replace(options.Presses);
}

void TShowSession::CountOnShowTime(int64_t startMs) {
    TheCountdown.SetClock(
        [driver = TheDriver.get(), startMs] { return startMs + driver->NowMs(); });
}

std::optional<std::string> TShowSession::UnknownKey() const {
    return Presses.UnknownKey();
}

} // namespace Uoskeva
