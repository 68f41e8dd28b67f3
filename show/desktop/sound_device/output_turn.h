#pragma once
// One sound output open at a time in the process. OpenAL keeps state for the whole process
// and a device may not open twice, so a sound switched on again waits here until the last
// one has closed its output; switched off while it waits, it leaves at once without having
// opened or built anything.

#include <memory>
#include <stop_token>

namespace Uoskeva::Sound {

class TOutputTurn {
  public:
    // Waits until no other output is open, or until `stop` is requested.
    explicit TOutputTurn(const std::stop_token& stop);
    ~TOutputTurn();
    TOutputTurn(const TOutputTurn&) = delete;
    TOutputTurn& operator=(const TOutputTurn&) = delete;

    // False when the stop came first: the output must not be opened.
    bool Held() const { return Holding; }

  private:
    struct TGate;
    static std::shared_ptr<TGate> ProcessGate();

    // Shared, so a turn kept by a thread stuck in a stalled device outlives the statics.
    std::shared_ptr<TGate> Gate;
    bool Holding = false;
};

} // namespace Uoskeva::Sound
