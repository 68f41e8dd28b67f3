#include "interruption.h"

#include <csignal>

namespace Uoskeva::Record {

namespace {

volatile std::sig_atomic_t Asked = 0;

// The first signal is the one the program ends by.
void Ask(int signal) {
    if (Asked == 0) Asked = signal;
}

void Handle(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

TInterruption::TInterruption() {
    Asked = 0;
    // Restarted, so that a signal in the middle of a write never turns into a failed write.
    Handle(SIGINT, Ask, SA_RESTART);
    Handle(SIGTERM, Ask, SA_RESTART);
}

TInterruption::~TInterruption() {
    Handle(SIGINT, SIG_DFL, 0);
    Handle(SIGTERM, SIG_DFL, 0);
}

void ReportFileLimitsAsErrors() {
    Handle(SIGXFSZ, SIG_IGN, 0);
}

int TInterruption::Signal() const {
    return Asked;
}

} // namespace Uoskeva::Record
