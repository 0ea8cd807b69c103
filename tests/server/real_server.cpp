/*
 * Runs the server as a child process whose output comes back through a pipe, and talks to it over
 * loopback TCP. Failed system calls that pass through checked become std::system_error. The
 * process id is kept until exit_code reaps the child, and the destructor does that with SIGKILL if
 * no test has.
 */
#include "real_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>
#include <utility>

namespace briskamot::server {
namespace {

// Wrap the system call itself, so that errno is still its own when it is read.
template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error{errno, std::generic_category()};
    return result;
}

[[noreturn]] void become_server(std::vector<std::string> arguments, int output) {
    // The setting outlasts execv, so the kernel kills the server when its parent ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 stay open across execv, while both original ends close there.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    arguments.insert(arguments.begin(), BRISKAMOT_SERVER_PROGRAM);
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, so the program's name has to be inserted
    // first.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; exit_code then gives 127.
    _exit(127);
}

} // namespace

server_process::server_process(std::vector<std::string> arguments) {
    int ends[2];
    checked(pipe2(ends, O_CLOEXEC));
    pid_ = checked(fork());
    if (pid_ == 0) become_server(std::move(arguments), ends[1]);
    // While the parent held a write end, next_line would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

server_process::~server_process() {
    if (pid_) exit_code(SIGKILL);
    close(output_);
}

std::string server_process::next_line() const {
    std::string line;
    // Byte by byte, so nothing past the line feed is taken from the pipe and lost to the next
    // call.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

std::optional<int> server_process::exit_code(int signal) {
    if (!pid_) throw std::logic_error{"the server has already ended"};
    kill(pid_, signal);
    int status = 0;
    // Zeroing pid_ keeps the destructor from signalling or awaiting a child already reaped.
    waitpid(std::exchange(pid_, 0), &status, 0);
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

void server_process::freeze(const std::function<void()>& meanwhile) const {
    kill(pid_, SIGSTOP);
    // SIGSTOP takes effect later than kill returns; WUNTRACED makes waitpid return at the stop
    // rather than at the end.
    waitpid(pid_, nullptr, WUNTRACED);
    meanwhile();
    kill(pid_, SIGCONT);
}

long server_process::peak_memory_kb() const {
    std::ifstream status{"/proc/" + std::to_string(pid_) + "/status"};
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    return std::stol(word);
}

connection::connection(int port) : socket_{checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))} {
    // Less than the server gives an idle connection, so that a server blocked by one cannot pass by outwaiting it.
    const timeval patience{.tv_sec = 20};
    checked(setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    checked(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

connection::~connection() {
    close(socket_);
}

// A send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
// closed peer into an exception instead of a fatal SIGPIPE.
void connection::send(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(checked(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

// A size of 0 is the server's close and ends the loop; a timeout makes recv fail, which checked
// throws.
std::string connection::receive() const {
    std::string received;
    char buffer[4096];
    while (const auto size = checked(recv(socket_, buffer, sizeof buffer, 0))) received.append(buffer, size);
    return received;
}

} // namespace briskamot::server
