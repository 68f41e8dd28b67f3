#include "show_assembly.h"

#include "live_presses.h"
#include "options_apply.h"

namespace Uoskeva {

namespace {

std::unique_ptr<TShowDriver> MakeDriver(TShowClock* timers) {
    return timers ? std::make_unique<TShowDriver>(*timers) : std::make_unique<TShowDriver>();
}

} // namespace

TShowAssembly::TShowAssembly(TShowClock* timers)
    : TheDriver(MakeDriver(timers)), TheCountdown(TheDriver->Show()),
      TheActions({TheDriver->Show(), TheDriver->Sound(), TheCountdown}) {}

TSteered TShowAssembly::Steered(TViewModes* views, std::function<void()> quit) {
    return {Show(), Sound(), views, TheCountdown, std::move(quit)};
}

void TShowAssembly::ApplyOptions(const TShowOptions& options, TViewModes* views) {
    Uoskeva::ApplyOptions(Steered(views, {}), options);
    Presses = std::make_unique<TPressSchedule>(TheActions, TablePresses(KeyPresses(options.Presses)));
}

std::optional<QString> TShowAssembly::UnknownKey() const {
    if (!Presses) return std::nullopt;
    const auto key = Presses->UnknownKey();
    return key ? std::optional(QString::fromStdString(*key)) : std::nullopt;
}

void TShowAssembly::RunPressesDue() {
    if (Presses) Presses->RunDue(TheDriver->NowMs());
}

void TShowAssembly::StartPressesLive(QObject& context) {
    if (Presses) StartLive(Presses->All(), TheActions, context);
}

} // namespace Uoskeva
