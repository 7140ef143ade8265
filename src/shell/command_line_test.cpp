/*
 * Checks how argument lists are sorted into outcomes, from a table that pairs each argv with the
 * expected result. It covers near misses and surplus arguments as well as the accepted forms.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CommandLine, OnlyHelpAndVersionAreArguments) {
    // An empty string still counts as an argument, and "calcs" shows that a script command must
    // match as a whole word, not by its beginning.
    const struct {
        std::vector<const char*> argv;
        CommandLine what;
    } cases[] = {
        {{"quorvel"}, CommandLine::run},
        {{"quorvel", "--help"}, CommandLine::help},
        {{"quorvel", "-h"}, CommandLine::help},
        {{"quorvel", "--version"}, CommandLine::version},
        {{"quorvel", "--versio"}, CommandLine::usage_error},
        {{"quorvel", "file.cal"}, CommandLine::usage_error},
        {{"quorvel", "--help", "--version"}, CommandLine::usage_error},
        {{"quorvel", ""}, CommandLine::usage_error},
        {{"quorvel", "calc", "gas.cal", "--json"}, CommandLine::script},
        {{"quorvel", "export", "JOB.prj"}, CommandLine::script},
        {{"quorvel", "calcs"}, CommandLine::usage_error},
    };
    for (const auto& c : cases) {
        // The vectors have no closing null pointer, so the parser must stay within argc.
        EXPECT_EQ(parse_command_line(static_cast<int>(c.argv.size()), c.argv.data()), c.what)
            << (c.argv.size() > 1 ? c.argv[1] : "(none)");
    }
}

}  // namespace
