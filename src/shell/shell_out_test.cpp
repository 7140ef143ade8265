// "Shell to dos": the shell and the environment it is started with.  No
// shell is run here.
#include "shell/shell_out.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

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
    launch.argv = {"/nonexistent/shell"};
    EXPECT_EQ(run_shell(launch), ENOENT);
}

}  // namespace
