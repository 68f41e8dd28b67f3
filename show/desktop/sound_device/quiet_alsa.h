#pragma once
// While it lives, ALSA's own error messages are not printed: opening a device on a system
// without a sound card makes ALSA print ten lines, where the show says one.

namespace Uoskeva::Sound {

class TQuietAlsa {
  public:
    TQuietAlsa();
    ~TQuietAlsa();
    TQuietAlsa(const TQuietAlsa&) = delete;
    TQuietAlsa& operator=(const TQuietAlsa&) = delete;

  private:
    void* Library = nullptr;
};

} // namespace Uoskeva::Sound
