#include "show_assembly.h"

#include "greeting_dialog.h"
#include "options_apply.h"
#include "show_keys.h"

namespace Uoskeva {

namespace {

std::unique_ptr<TShowDriver> MakeDriver(TShowClock* timers) {
    return timers ? std::make_unique<TShowDriver>(*timers) : std::make_unique<TShowDriver>();
}

std::unique_ptr<TShowActions> MakeActions(QWidget* window) {
    return window ? std::make_unique<TShowActions>(*window) : std::make_unique<TShowActions>();
}

} // namespace

TShowAssembly::TShowAssembly(TShowClock* timers, QWidget* window)
    : TheDriver(MakeDriver(timers)), TheCountdown(TheDriver->Show()),
      TheActions(MakeActions(window)) {}

TSteered TShowAssembly::Steered(TViewModes* views, std::function<void()> quit) {
    return {Show(), Sound(), views, TheCountdown, std::move(quit)};
}

void TShowAssembly::AddKeys(TViewModes* views, std::function<void()> quit,
                            TGreetingDialog* dialog) {
    AddKeysAndMenu(*TheActions, Steered(views, std::move(quit)));
    AddGreetingControls(*TheActions, dialog);
}

void TShowAssembly::ApplyOptions(const TShowOptions& options, TViewModes* views) {
    Uoskeva::ApplyOptions(Steered(views, {}), options);
    Presses = std::make_unique<TPressSchedule>(*TheActions, KeyPresses(options.Presses));
}

std::optional<QString> TShowAssembly::UnknownKey() const {
    return Presses ? Presses->UnknownKey() : std::nullopt;
}

void TShowAssembly::RunPressesDue() {
    if (Presses) Presses->RunDue(TheDriver->NowMs());
}

void TShowAssembly::StartPressesLive(QObject& context) {
    if (Presses) Presses->StartLive(context);
}

} // namespace Uoskeva
