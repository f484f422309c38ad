#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Environment changes for a child: a value sets the variable, none removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ProcessResult {
    // -1 when it did not end by itself in time and was killed.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs an executable to its end with the given arguments and environment changes, collecting
// what it writes.
ProcessResult RunProcess(const std::string& executable, const std::vector<std::string>& args,
                         const EnvironmentChanges& environment, std::chrono::seconds limit);

// A long-running child (a server) whose standard output is read line by line; standard error
// is dropped. It is stopped with SIGTERM, then killed, when the object goes.
class BackgroundProcess {
public:
    BackgroundProcess(const std::string& executable, const std::vector<std::string>& args,
                      const EnvironmentChanges& environment);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of its output; none at its end or when nothing comes in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit);
    // Asks it to end and waits; its exit code, or -1 when it had to be killed.
    int Stop();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> exitCode_;
};

}  // namespace testsupport
