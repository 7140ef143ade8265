#include "shell/shell_out.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "messages/file_errors.h"
#include "messages/messages.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "shell/commands.h"

extern char** environ;

namespace {

constexpr std::string_view program_file_name = "quorvel";
// The prompt of the command interpreter: its words, then "$_$p$g" (line
// break, current directory, ">").
constexpr std::string_view prompt_words = "Enter \"EXIT\" to return to ";
// A Unix shell's command to leave is lower case.
constexpr std::string_view ps1_words = "Enter \"exit\" to return to ";

std::string_view base_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool replaced_variable(std::string_view entry) {
    return entry.starts_with("PROMPT=") || entry.starts_with("PS1=");
}

// The current directory, or empty when it cannot be read.
std::string current_directory() {
    std::string dir(4096, '\0');
    if (getcwd(dir.data(), dir.size()) == nullptr) return {};
    dir.resize(dir.find('\0'));
    return dir;
}

}  // namespace

// The child reports a failed exec, with its errno, through a pipe that the
// exec closes: the shell's own exit status (127 after a command that was not
// found, say) says nothing about whether it could be started.
int run_shell(const ShellLaunch& launch) {
    std::vector<char*> argv;
    for (const std::string& a : launch.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : launch.env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    const pid_t pid = fork();
    if (pid < 0) {
        const int why = errno;
        close(report[0]);
        close(report[1]);
        return why;
    }
    if (pid == 0) {
        close(report[0]);
        if (!launch.banner.empty()) {
            ssize_t written = write(STDOUT_FILENO, launch.banner.data(), launch.banner.size());
            (void)written;
        }
        environ = envp.data();
        execvp(argv[0], argv.data());
        const int why = errno;
        ssize_t written = write(report[1], &why, sizeof why);
        (void)written;
        _exit(127);
    }
    close(report[1]);
    int why = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &why, sizeof why);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof why) ? why : 0;
}

std::string return_prompt_ps1(std::string_view shell_path) {
    std::string ps1(ps1_words);
    ps1 += program_file_name;
    ps1 += '\n';
    // zsh expands % sequences in its prompt (but not parameters, by default);
    // POSIX shells, bash and ksh expand parameters.
    ps1 += base_name(shell_path) == "zsh" ? "%/>" : "$PWD>";
    return ps1;
}

ShellLaunch shell_launch(const char* shell_variable, const char* const* environment) {
    ShellLaunch launch;
    const std::string shell = shell_variable != nullptr && *shell_variable != '\0' ? shell_variable : "/bin/sh";
    launch.argv.push_back(shell);
    for (const char* const* e = environment; e != nullptr && *e != nullptr; ++e) {
        if (!replaced_variable(*e)) launch.env.emplace_back(*e);
    }
    launch.env.push_back("PROMPT=" + std::string(prompt_words) + std::string(program_file_name) + "$_$p$g");
    launch.env.push_back("PS1=" + return_prompt_ps1(shell));
    launch.banner = std::string(ps1_words) + std::string(program_file_name) + "\n";
    return launch;
}

void shell_to_dos(MenuBar&) {
    const VideoMemory saved = video;
    set_csr_size(11, 12);
    put_csr(1, 1);
    const std::string directory = current_directory();
    const ShellLaunch launch = shell_launch(getenv("SHELL"), environ);

    backend().suspend();
    const int failure = run_shell(launch);
    if (!directory.empty() && chdir(directory.c_str()) != 0) {
        // The directory went away meanwhile: stay where the shell left us.
    }
    backend().resume();

    video = saved;
    set_csr_size(63, 0);
    present_screen();
    if (failure != 0) show_dos_error(dos_code_for(failure));
}
