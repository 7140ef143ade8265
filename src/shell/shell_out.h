// "Shell to dos": the user's command shell run in the foreground, with a
// prompt that says how to come back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the shell is started with.
struct ShellLaunch {
    std::vector<std::string> argv;  // argv[0] is the program searched on PATH
    std::vector<std::string> env;   // "NAME=value" entries, the whole environment
    // Printed before the shell starts: a shell whose start-up files set their
    // own prompt (bash reads /etc/bash.bashrc) would otherwise not say how to
    // come back.
    std::string banner;
};

// The shell of $SHELL (shell_variable; empty or null: /bin/sh) with the
// environment `environment` (a null-terminated array, may be null) in which
// PROMPT and PS1 are replaced by the return prompt.
ShellLaunch shell_launch(const char* shell_variable, const char* const* environment);

// The PS1 of the return prompt in the syntax of the shell named by its path:
// the words, a line break, the current directory and ">".
std::string return_prompt_ps1(std::string_view shell_path);

// Runs the shell in the foreground and waits for it.  0 once it ran, whatever
// its exit status; else the errno of why it could not be started (ENOENT for
// no such program, EACCES for a directory or a file that is not executable).
int run_shell(const ShellLaunch& launch);
