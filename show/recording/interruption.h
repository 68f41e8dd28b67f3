#pragma once
// Ctrl+C (or a polite kill) during a recording ends it at the next frame, so the file is
// finished and playable. Any later one is only noted: it arrives while the file is being
// finished, and ending then would leave a half-written file under a hidden name and no
// recording at all.

namespace Uoskeva::Record {

class TInterruption {
  public:
    TInterruption();
    ~TInterruption();
    TInterruption(const TInterruption&) = delete;
    TInterruption& operator=(const TInterruption&) = delete;

    bool Requested() const { return Signal() != 0; }
    // The signal that asked, 0 while none did.
    int Signal() const;
};

// A file grown past its size limit is a write error to report, not a reason to die.
void ReportFileLimitsAsErrors();

} // namespace Uoskeva::Record
