/*
 * Checks how arguments are classified and what the help text says about the properties database.
 * The first test goes through a table of argument lists; the second captures the help in a
 * temporary file and compares it with property_file_places, the same list the help is printed
 * from.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/data_files.h"
#include "fluids/property_database.h"

namespace {

// "--versio" and "calcs" show that a near match is refused, and "--help --version" that an option
// must stand alone.
TEST(CommandLine, OnlyHelpAndVersionAreArguments) {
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
        EXPECT_EQ(parse_command_line(static_cast<int>(c.argv.size()), c.argv.data()), c.what)
            << (c.argv.size() > 1 ? c.argv[1] : "(none)");
    }
}

// --help says where the properties database is looked for, every place.
TEST(CommandLine, HelpNamesWhereThePropertiesDatabaseIsLookedFor) {
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(answer_command_line(CommandLine::help, out, stderr), 0);
    // Goes back to the start, which C also requires between writing and reading one stream.
    std::rewind(out);
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    std::fclose(out);
    EXPECT_NE(text.find("property.dat is looked for as:"), std::string::npos) << text;
    const std::vector<std::string> places = property_file_places();
    ASSERT_EQ(places.size(), 3u);  // here, installed, the build tree
    // The indent and line end are matched too, so each place must fill a whole line.
    for (const std::string& place : places) EXPECT_NE(text.find("  " + place + "\n"), std::string::npos) << place;
}

}  // namespace
