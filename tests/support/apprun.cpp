/*
 * Runs the app as a child process and gathers its standard output and error through one pipe. The
 * parent reads until the output ends, the time is up or the caller's condition has stopped the
 * app, then reaps the child. Reading and reaping share one deadline, and a child still running at
 * it is killed.
 */
#include "support/apprun.h"

#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kCheckEvery{10};

}  // namespace

AppRun runApp(const std::vector<std::string>& arguments, Millis bound, const AppRunOptions& options) {
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) return {"no pipe", 0};
    std::vector<const char*> line{LUMKA_APP};
    for (const std::string& argument : arguments) line.push_back(argument.c_str());
    // The argument list of execv must end in a null pointer. The others point into the caller's
    // strings, which outlive the call.
    line.push_back(nullptr);
    const pid_t app = fork();
    if (app == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        // A program that root executes gets no capability outside the bounding set, so after this
        // drop permission bits bind the app too. Status 99 means the drop failed.
        if (options.keepingToPermissions && ::geteuid() == 0 &&
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
            _exit(99);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(LUMKA_APP, const_cast<char* const*>(line.data()));
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // the fork copied from the parent.
        _exit(98);
    }
    ::close(output[1]);
    AppRun run;
    const auto end = std::chrono::steady_clock::now() + bound;
    const auto timeLeft = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    };
    bool stopped = false;
    // What it says before the kill takes is read too, up to the end of its output.
    for (pollfd waiting{output[0], POLLIN, 0}; timeLeft() > 0;) {
        if (!stopped && options.stopWhen && options.stopWhen(run.said)) {
            ::kill(app, SIGKILL);
            stopped = true;
        }
        // Waits 10 ms at most, so that stopWhen is asked even while the app is silent.
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::min(timeLeft(), kCheckEvery.count())));
        if (ready < 0) break;
        if (ready == 0) continue;
        std::array<char, 256> chunk{};
        const ssize_t read = ::read(output[0], chunk.data(), chunk.size());
        // Zero is the end of the output, which can come only because the parent closed its own
        // writing end.
        if (read <= 0) break;
        run.said.append(chunk.data(), static_cast<std::size_t>(read));
    }
    ::close(output[0]);
    int status = 0;
    // The output can end before the process does, so its exit is awaited separately.
    while (::waitpid(app, &status, WNOHANG) == 0) {
        if (stopped || timeLeft() <= 0) {
            ::kill(app, SIGKILL);
            ::waitpid(app, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(kCheckEvery);
    }
    if (stopped) return run;
    // An app that exits with 3 gives 3; one ended by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace engine
