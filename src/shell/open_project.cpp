/*
 * Holds the one open project file and its display name as shared globals, which close_open_project
 * resets together, and derives such a name from a file name.
 */
#include "shell/open_project.h"

#include <algorithm>

ProjectFile project_file;
std::string project_name;

std::string project_name_of(std::string_view file_name) {
    constexpr std::string_view extension = ".prj";
    std::string name(file_name);
    // The name must be longer than the extension, so a bare ".prj" stays as it is and does not
    // become the empty name that means no open project.
    if (name.size() > extension.size()) {
        const auto tail = std::string_view(name).substr(name.size() - extension.size());
        if (std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
            }))
            name.resize(name.size() - extension.size());
    }
    return name;
}

void close_open_project() {
    project_file.close();
    project_name.clear();
}
