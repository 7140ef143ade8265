// "Shell to dos": the shell and the environment it is started with, and how
// a shell that cannot start is reported (no interactive shell is run here).
#include "shell/shell_out.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "messages/file_errors.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "shell/commands.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

std::vector<std::string> with_name(const std::vector<std::string>& env, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& e : env)
        if (e.rfind(name + "=", 0) == 0) found.push_back(e);
    return found;
}

TEST(ShellOut, StartsTheUsersShellElseTheBourneShell) {
    EXPECT_EQ(shell_launch("/usr/bin/zsh", nullptr).argv, std::vector<std::string>{"/usr/bin/zsh"});
    EXPECT_EQ(shell_launch(nullptr, nullptr).argv, std::vector<std::string>{"/bin/sh"});
    EXPECT_EQ(shell_launch("", nullptr).argv, std::vector<std::string>{"/bin/sh"});
    // Whatever prompt the shell's own start-up files set, the way back is said first.
    EXPECT_EQ(shell_launch("/bin/bash", nullptr).banner, "Enter \"exit\" to return to quorvel\n");
}

TEST(ShellOut, EnvironmentKeepsEverythingButTheOldPrompts) {
    const char* const env[] = {"HOME=/home/u", "PROMPT=old", "PS1=$ ", "PS10=kept", "PATH=/bin:/usr/bin", nullptr};
    const ShellLaunch launch = shell_launch("/bin/bash", env);
    EXPECT_EQ(with_name(launch.env, "HOME"), std::vector<std::string>{"HOME=/home/u"});
    EXPECT_EQ(with_name(launch.env, "PATH"), std::vector<std::string>{"PATH=/bin:/usr/bin"});
    EXPECT_EQ(with_name(launch.env, "PS10"), std::vector<std::string>{"PS10=kept"});
    EXPECT_EQ(with_name(launch.env, "PROMPT"),
              std::vector<std::string>{"PROMPT=Enter \"EXIT\" to return to quorvel$_$p$g"});
    EXPECT_EQ(with_name(launch.env, "PS1"),
              std::vector<std::string>{"PS1=Enter \"exit\" to return to quorvel\n$PWD>"});
    EXPECT_EQ(launch.env.size(), 5u);
}

TEST(ShellOut, PromptInTheSyntaxOfTheShell) {
    EXPECT_EQ(return_prompt_ps1("/bin/sh"), "Enter \"exit\" to return to quorvel\n$PWD>");
    EXPECT_EQ(return_prompt_ps1("/bin/dash"), "Enter \"exit\" to return to quorvel\n$PWD>");
    EXPECT_EQ(return_prompt_ps1("/usr/bin/zsh"), "Enter \"exit\" to return to quorvel\n%/>");
    EXPECT_EQ(return_prompt_ps1("zsh"), "Enter \"exit\" to return to quorvel\n%/>");
}

// A shell that ran reports success whatever status it ends with (bash's exit
// after a command that was not found returns 127); one that cannot be started
// reports why.
TEST(ShellOut, ShellThatRanIsASuccessWhateverItsStatus) {
    ShellLaunch launch;
    launch.argv = {"/bin/sh", "-c", "exit 127"};
    EXPECT_EQ(run_shell(launch), 0);
    launch.argv = {"/bin/sh", "-c", "exit 3"};
    EXPECT_EQ(run_shell(launch), 0);
}

// A shell that cannot be started reports the child's own errno, which the
// command shows as its DOS ERROR: a directory or a file without execute
// permission is "access denied" (#4), a missing program "not found" (#1).
TEST(ShellOut, ShellThatCannotStartReportsWhy) {
    ScratchDir scratch;
    std::filesystem::create_directory("a-directory");
    put_file("not-executable", Bytes{'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    const struct {
        std::string shell;
        int err;
        int dos_code;
    } cases[] = {
        {(scratch.path() / "a-directory").string(), EACCES, 13},
        {(scratch.path() / "not-executable").string(), EACCES, 13},
        {"/nonexistent/shell", ENOENT, 2},
        {"no-such-shell-on-the-path", ENOENT, 2},
    };
    for (const auto& c : cases) {
        ShellLaunch launch;
        launch.argv = {c.shell};
        const int err = run_shell(launch);
        EXPECT_EQ(err, c.err) << c.shell;
        EXPECT_EQ(dos_code_for(err), c.dos_code) << c.shell;
    }
}

}  // namespace

namespace {

class ShellToDosTest : public HeadlessTest {};

// "Shell to dos" with a SHELL that is a directory: DOS ERROR #4, not "No such
// file or directory", and the screen as it was.
TEST_F(ShellToDosTest, ShellThatIsADirectoryIsAccessDenied) {
    ScratchDir scratch;
    const char* old = std::getenv("SHELL");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("SHELL", scratch.path().c_str(), 1);
    const auto before = screen_cells();
    MenuBar bar;
    keys.push_key(key_esc);  // ends the message at once
    shell_to_dos(bar);
    if (old != nullptr) ::setenv("SHELL", saved.c_str(), 1);
    else ::unsetenv("SHELL");
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 13);  // access denied: DOS ERROR #4
    EXPECT_EQ(screen_cells(), before);
}

}  // namespace
