#include "app/QuitSignal.hpp"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace app {

namespace {
// The one piece of mutable global state the app has: a signal handler can reach nothing else.
volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) {
    quitSignalled = 1;
}
}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the script from stdin that is waiting for a line ends, so the loop sees the
    // flag.
    action.sa_flags = 0;
    // SIGHUP comes when the terminal closes, SIGQUIT from Ctrl-\: both would end the run without a save.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

bool QuitSignal::Received() {
    return quitSignalled != 0;
}

}  // namespace app
