/*
 * Starts child executables with posix_spawn, captures their output through pipes and collects
 * their exit codes. A one-shot run drains both pipes with poll until they end or the deadline
 * passes, then reaps the child against that same deadline. A background child keeps its pipe open
 * between calls, so lines are cut from a buffer that outlives each read. On both paths the parent
 * closes its write ends right after spawning, since end of output shows only once no process holds
 * one open.
 */
#include "app/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// The caller's environment with the changes made; of two changes to one name the later wins.
std::vector<std::string> Environment(const EnvironmentChanges& changes) {
    // Keyed by name, so each variable has one outcome: {A=1, A=none} leaves A mapped to none, and
    // A is removed.
    std::map<std::string, std::optional<std::string>> changed;
    for (const auto& [name, value] : changes) {
        changed[name] = value;
    }
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Inherited entries whose name was changed are skipped here, so no name ends up in the
        // block twice.
        if (changed.count(text.substr(0, text.find('='))) == 0) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changed) {
        if (value) {
            entries.push_back(name + "=" + *value);
        }
    }
    return entries;
}

// The pointers lead into the given strings, so those must stay alive and unmodified until the
// spawn returns. The final null ends the array, as exec requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the child with its output going into the given pipe ends (-1: /dev/null). The pipes
// are opened close-on-exec, so the child keeps only its own ends.
pid_t Spawn(const std::string& executable, const std::vector<std::string>& args,
            const EnvironmentChanges& changes, int outWrite, int errWrite) {
    std::vector<std::string> argv = {executable};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = Environment(changes);
    std::vector<char*> argPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child meets end of input at once and cannot wait on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outWrite >= 0) {
        // The descriptor dup2 makes lacks close-on-exec, so it survives into the child while the
        // original pipe ends close.
        posix_spawn_file_actions_adddup2(&actions, outWrite, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (errWrite >= 0) {
        posix_spawn_file_actions_adddup2(&actions, errWrite, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn returns its error number rather than setting errno; callers just test for a
    // positive pid.
    const int failed = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argPointers.data(),
                                   envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Waits for the child until the deadline, then kills it; its exit code or -1.
int Reap(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal has no exit code and also counts as -1.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0) {
            return -1;
        }
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends soon and leaves no zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Clamped at zero because poll takes a negative timeout as "wait forever".
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

ProcessResult RunProcess(const std::string& executable, const std::vector<std::string>& args,
                         const EnvironmentChanges& environment, std::chrono::seconds limit) {
    ProcessResult result;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        result.err = std::strerror(errno);
        return result;
    }
    const pid_t pid = Spawn(executable, args, environment, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    const Clock::time_point deadline = Clock::now() + limit;

    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Counts the pipes still delivering; a failed spawn starts at 0 and skips the loop.
    int open = pid > 0 ? 2 : 0;
    while (open > 0 && Clock::now() < deadline) {
        if (poll(fds, 2, MillisecondsLeft(deadline)) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report POLLHUP alone, and the read returning 0 is what retires it.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char chunk[4096];
            const ssize_t count = read(fds[i].fd, chunk, sizeof chunk);
            if (count > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(count));
            } else {
                // poll ignores negative descriptors; the pipe itself is closed after the loop
                // through out and err.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    result.exitCode = pid > 0 ? Reap(pid, deadline) : -1;
    return result;
}

BackgroundProcess::BackgroundProcess(const std::string& executable,
                                     const std::vector<std::string>& args,
                                     const EnvironmentChanges& environment) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    pid_ = Spawn(executable, args, environment, out[1], -1);
    close(out[1]);
    out_ = out[0];
}

BackgroundProcess::~BackgroundProcess() {
    Stop();
    if (out_ >= 0) {
        close(out_);
    }
}

std::optional<std::string> BackgroundProcess::ReadLine(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (true) {
        // Buffered lines are served first, even after the pipe has ended. A last piece without a
        // newline is not returned.
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (out_ < 0 || Clock::now() >= deadline) {
            return std::nullopt;
        }
        pollfd fd = {out_, POLLIN, 0};
        if (poll(&fd, 1, MillisecondsLeft(deadline)) <= 0) {
            continue;
        }
        char chunk[1024];
        const ssize_t count = read(out_, chunk, sizeof chunk);
        if (count <= 0) {
            close(out_);
            out_ = -1;
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(count));
    }
}

int BackgroundProcess::Stop() {
    // The child is already reaped and its pid may be reused, so later calls, such as the
    // destructor's, must not signal it.
    if (exitCode_) {
        return *exitCode_;
    }
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    exitCode_ = Reap(pid_, Clock::now() + std::chrono::seconds(5));
    return *exitCode_;
}

}  // namespace testsupport
