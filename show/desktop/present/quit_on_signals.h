#pragma once
// SIGTERM and SIGINT as an orderly end of the show: the handler only writes to a pipe that
// the event loop watches, the loop quits, everything is cleaned up, and then the program
// ends by the signal it received, so a parent that waits for it (a screen-saver daemon)
// sees a program ended by that signal, not one that exited by itself.

#include <QSocketNotifier>

#include <memory>

namespace Uoskeva {

class TQuitOnSignals {
  public:
    TQuitOnSignals();
    ~TQuitOnSignals();
    TQuitOnSignals(const TQuitOnSignals&) = delete;
    TQuitOnSignals& operator=(const TQuitOnSignals&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> Notifier;
};

// Once everything is cleaned up: when a TQuitOnSignals ended the event loop, ends the
// program by that signal with its default action; otherwise returns.
void EndByReceivedSignal();
// For an end that a signal asked for without the event loop (a recording cut short): the
// signal EndByReceivedSignal ends the program by.
void EndBySignalOnceCleanedUp(int signal);

} // namespace Uoskeva
