#include "quit_on_signals.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Uoskeva {

namespace {

// Written by the signal handler, read by the event loop; -1 while nobody listens.
std::array<int, 2> SignalPipe{-1, -1};
// The signal that ended the event loop, 0 while none did.
volatile std::sig_atomic_t ReceivedSignal = 0;

extern "C" void WriteSignalToPipe(int signal) {
    const int saved = errno;
    if (ReceivedSignal == 0) ReceivedSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TQuitOnSignals::TQuitOnSignals() {
    if (pipe2(SignalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    Notifier = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, [] {
        char byte = 0;
        while (read(SignalPipe[0], &byte, 1) > 0) {
        }
        // Not quit(): that asks every window to close first, and a window in a foreign
        // parent can keep the loop running.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TQuitOnSignals::~TQuitOnSignals() {
    if (!Notifier) return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    Notifier.reset();
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe = {-1, -1};
}

void EndBySignalOnceCleanedUp(int signal) {
    ReceivedSignal = signal;
}

void EndByReceivedSignal() {
    const int signal = ReceivedSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace Uoskeva
