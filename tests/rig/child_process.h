// A real program, run as a child process.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace briskamot {

/// Never outlives its parent, even one that crashes.
class child_process {
public:
    /// Each entry of `environment` is a NAME=value, which is added to the parent's own.
    child_process(const std::string& program, std::vector<std::string> arguments,
                  std::vector<std::string> environment = {});
    child_process(const child_process&) = delete;
    ~child_process();

    /// Waits for the next line of its output and its errors; "" once it has ended.
    std::string next_line() const;

    /// Waits for the end, and returns all that it has printed and that was not read yet.
    std::string last_words() const;

    bool has_ended() const;

    /// Sends the signal, if any, and waits for the end. Nothing if the signal killed it.
    std::optional<int> exit_code(int signal = 0);

    /// Stops the process while `meanwhile` runs, so that it meets all that happened at once.
    void freeze(const std::function<void()>& meanwhile) const;

    long memory_kb() const { return status("VmRSS:"); }
    long peak_memory_kb() const { return status("VmHWM:"); }

private:
    long status(const std::string& field) const;

    pid_t pid_;
    int output_;
};

} // namespace briskamot
