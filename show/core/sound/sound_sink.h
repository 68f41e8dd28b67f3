#pragma once
// Where the show's sound commands go: the sound thread in the program, a mixer the test
// renders itself in the tests.

#include "sound_command.h"

namespace Uoskeva::Sound {

class TSoundSink {
  public:
    virtual ~TSoundSink() = default;
    // Called on the show's thread; must return at once.
    virtual void Post(const TSoundCommand& command) = 0;
    // 0..1.
    virtual void SetVolume(float gain) = 0;
    // Asks the sink to wind down without waiting for it; the destructor then waits only for
    // what is left, and never long for a device that has stalled.
    virtual void Retire() {}
    // True once a retired sink has wound down, so destroying it waits for nothing.
    virtual bool Finished() const { return true; }
};

} // namespace Uoskeva::Sound
