#include "cli/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace batch {

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t Stop = 0;
const TOutput* Output = nullptr;

sigset_t StopSet() noexcept {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : Signals)
        sigaddset(&set, signal);
    return set;
}

extern "C" void OnStopSignal(int signal) {
    if (Stop == 0) {
        Stop = signal;
        return;
    }
    // Asked twice: the answer being worked on may take long.
    if (Output)
        Output->CutBackToWholeLines();
    EndBySignal(signal);
}

} // namespace

void CatchStopSignals(const TOutput& output) noexcept {
    Output = &output;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_mask = StopSet();
    // No SA_RESTART: a read that waits for input returns, and the run stops.
    action.sa_flags = 0;
    for (const int signal : Signals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

int StopSignal() noexcept {
    return Stop;
}

bool WaitToRead(int fd) noexcept {
    // The signals wait while the flag is looked at, and come only inside ppoll, which they end.
    const sigset_t stops = StopSet();
    sigset_t open;
    ::sigprocmask(SIG_BLOCK, &stops, &open);
    pollfd readable{fd, POLLIN, 0};
    while (Stop == 0 && ::ppoll(&readable, 1, nullptr, &open) < 0 && errno == EINTR) {
    }
    ::sigprocmask(SIG_SETMASK, &open, nullptr);
    return Stop == 0;
}

void EndBySignal(int signal) noexcept {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace batch
