/*
 * Starts a program with its output and errors joined in one pipe, and keeps its process id and the
 * reading end of that pipe. The id stays set until exit_code has reaped the process; the
 * destructor relies on this to kill and reap whatever still runs.
 */
#include "rig/child_process.h"

#include "rig/checked.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <utility>

namespace briskamot {
namespace {

// The pointers lead into the words themselves, which must stay alive and unchanged while they are
// used. The null at the end is what execvp stops at.
std::vector<char*> as_argv(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

[[noreturn]] void become(const std::vector<char*>& argv, const std::vector<char*>& environment, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (char* const entry : environment)
        if (entry) putenv(entry);
    execvp(argv[0], argv.data());
    perror(argv[0]);
    // Reached only if execvp failed. Unlike exit, this runs none of the exit handlers copied from
    // the parent and flushes none of its buffers.
    _exit(127);
}

} // namespace

child_process::child_process(const std::string& program, std::vector<std::string> arguments,
                             std::vector<std::string> environment) {
    arguments.insert(arguments.begin(), program);
    const auto argv = as_argv(arguments);
    const auto entries = as_argv(environment);
    int ends[2];
    checked(pipe2(ends, O_CLOEXEC));
    pid_ = checked(fork());
    if (pid_ == 0) become(argv, entries, ends[1]);
    // While the parent held this end too, reading would never meet the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

child_process::~child_process() {
    if (pid_) exit_code(SIGKILL);
    close(output_);
}

std::string child_process::next_line() const {
    std::string line;
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

std::string child_process::last_words() const {
    std::string words;
    for (char c = 0; read(output_, &c, 1) == 1;) words += c;
    return words;
}

bool child_process::has_ended() const {
    siginfo_t end{};
    // WNOWAIT leaves the ended process to be reaped by exit_code. While it still runs, WNOHANG
    // returns at once and si_pid stays 0.
    return !pid_ || waitid(P_PID, pid_, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
}

std::optional<int> child_process::exit_code(int signal) {
    if (!pid_) throw std::logic_error{"the process has already ended"};
    kill(pid_, signal);
    int status = 0;
    // Clearing the id keeps a later call or the destructor from signalling a number that the
    // system may have given to another process.
    waitpid(std::exchange(pid_, 0), &status, 0);
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

void child_process::freeze(const std::function<void()>& meanwhile) const {
    kill(pid_, SIGSTOP);
    // SIGSTOP takes effect a little after kill returns, so wait until the stop is reported.
    waitpid(pid_, nullptr, WUNTRACED);
    meanwhile();
    kill(pid_, SIGCONT);
}

long child_process::status(const std::string& field) const {
    std::ifstream file{"/proc/" + std::to_string(pid_) + "/status"};
    std::string word;
    while (file >> word && word != field) {
    }
    file >> word;
    return std::stol(word);
}

} // namespace briskamot
