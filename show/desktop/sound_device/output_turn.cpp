#include "output_turn.h"

#include <condition_variable>
#include <mutex>

namespace Uoskeva::Sound {

struct TOutputTurn::TGate {
    std::mutex Lock;
    std::condition_variable_any Free;
    bool Taken = false;
};

std::shared_ptr<TOutputTurn::TGate> TOutputTurn::ProcessGate() {
    static const auto gate = std::make_shared<TGate>();
    return gate;
}

TOutputTurn::TOutputTurn(const std::stop_token& stop) : Gate(ProcessGate()) {
    std::unique_lock guard(Gate->Lock);
    // The wait returns as soon as the stop is asked for, which wins over a gate just freed.
    Gate->Free.wait(guard, stop, [this] { return !Gate->Taken; });
    Holding = !Gate->Taken && !stop.stop_requested();
    if (Holding) Gate->Taken = true;
}

TOutputTurn::~TOutputTurn() {
    if (!Holding) return;
    {
        const std::lock_guard guard(Gate->Lock);
        Gate->Taken = false;
    }
    Gate->Free.notify_all();
}

} // namespace Uoskeva::Sound
