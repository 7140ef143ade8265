/*
 * Builds the ordered list of paths for the property database. The places shown to the user come
 * from the same list as those opened, so the local-only switch shortens both.
 */
#include "config/data_files.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr const char* local_name = "property.dat";

bool local_only = false;

// The installed copy: ../share/quorvel/property.dat beside the directory
// that holds the running program.
std::string installed_path() {
    char exe[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from n; on failure the empty
    // result makes property_file_candidates leave this place out.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    return join_path(directory_of(std::string(exe, static_cast<std::size_t>(n))) + "/../share/quorvel", local_name);
}

std::string build_tree_path() { return join_path(QUORVEL_BUILD_DATA_DIR, local_name); }

}  // namespace

std::vector<std::string> property_file_candidates() {
    std::vector<std::string> places{local_name};
    if (local_only) return places;
    for (std::string p : {installed_path(), build_tree_path()})
        if (!p.empty()) places.push_back(std::move(p));
    return places;
}

std::vector<std::string> property_file_places() {
    std::vector<std::string> places = property_file_candidates();
    for (std::string& p : places) {
        if (!p.starts_with('/')) p = join_path(working_directory(), p);
        // Works on the text alone: the file need not exist and symbolic links are not followed.
        p = std::filesystem::path(p).lexically_normal().string();
    }
    return places;
}

void property_file_search_local_only(bool on) { local_only = on; }
