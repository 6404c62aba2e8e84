#pragma once
// QuitSignal: SIGINT, SIGTERM, SIGHUP and SIGQUIT turned into a flag the frame loop polls, so a quit from the
// terminal, a closed terminal or a kill saves like a quit from the window.

namespace app {

/// The process's quit signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT): installed once, polled between frames.
class QuitSignal {
public:
    /// Installs the handlers. Blocking reads are not restarted, so a script waiting on stdin sees the signal.
    static void Install();
    /// Whether a quit signal arrived.
    static bool Received();
};

}  // namespace app
