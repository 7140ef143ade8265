#include "platform/spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files.h"
#include "platform/platform.h"

namespace {

// The search path execvp uses when PATH is not set.
constexpr std::string_view default_search_path = "/bin:/usr/bin";

bool executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A request to end the program that came while the spooler runs ends it
// here, with the terminal restored, rather than when a hung spooler ends.
int wait_for(pid_t pid) {
    int status = 0;
    end_if_terminated();
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
        end_if_terminated();
    }
    return status;
}

// Writes bytes to fd with SIGPIPE blocked; a SIGPIPE raised by this write is
// taken off the pending set before the old mask comes back.
int write_without_sigpipe(int fd, std::string_view bytes) {
    sigset_t pipe_only, old;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
    sigset_t pending;
    sigpending(&pending);
    const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
    const int err = write_all(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (err == EPIPE && !already_pending) {
        const timespec no_wait{};
        while (::sigtimedwait(&pipe_only, nullptr, &no_wait) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return err;
}

}  // namespace

bool program_available(std::string_view program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string_view::npos) return executable_file(std::string(program));
    const char* path_variable = std::getenv("PATH");
    std::string_view search = path_variable != nullptr ? std::string_view(path_variable) : default_search_path;
    for (;;) {
        const std::size_t colon = search.find(':');
        // An empty entry is the current directory.
        if (executable_file(join_path(search.substr(0, colon), program))) return true;
        if (colon == std::string_view::npos) return false;
        search.remove_prefix(colon + 1);
    }
}

// The child reports a failed exec through a pipe that a successful exec
// closes, so "not started" never depends on the spooler's exit status.
SpoolResult spool_job(const std::vector<std::string>& argv, std::string_view bytes) {
    if (argv.empty() || argv.front().empty()) return SpoolResult::not_started;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int report[2], input[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return SpoolResult::not_started;
    if (::pipe2(input, O_CLOEXEC) != 0) {
        ::close(report[0]);
        ::close(report[1]);
        return SpoolResult::not_started;
    }
    FileDescriptor report_in(report[0]), report_out(report[1]);
    FileDescriptor job_in(input[0]), job_out(input[1]);
    FileDescriptor discard(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (discard.fd < 0) return SpoolResult::not_started;

    const pid_t pid = ::fork();
    if (pid < 0) return SpoolResult::not_started;
    if (pid == 0) {
        ::dup2(job_in.fd, STDIN_FILENO);
        ::dup2(discard.fd, STDOUT_FILENO);
        ::execvp(args[0], args.data());
        const int why = errno;
        [[maybe_unused]] ssize_t n = ::write(report_out.fd, &why, sizeof why);
        ::_exit(127);
    }
    ::close(report_out.release());
    ::close(job_in.release());
    ::close(discard.release());

    int why = 0;
    ssize_t got;
    while ((got = ::read(report_in.fd, &why, sizeof why)) < 0 && errno == EINTR) end_if_terminated();
    if (got == static_cast<ssize_t>(sizeof why)) {
        ::close(job_out.release());
        wait_for(pid);
        return SpoolResult::not_started;
    }

    const int err = write_without_sigpipe(job_out.fd, bytes);
    ::close(job_out.release());
    const int status = wait_for(pid);
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return SpoolResult::refused;
    return err ? SpoolResult::broken_pipe : SpoolResult::done;
}
