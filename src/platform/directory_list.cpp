/*
 * Lists a directory in one pass: list_directory opens the stream, read_entries filters names
 * through name_matches and takes size and time from fstatat, and the result is sorted only after a
 * complete read. Failures to open or read travel as errno values, and a failed listing leaves no
 * partial entries. disk_free_bytes stands apart and shares nothing with the listing.
 */
#include "platform/directory_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// Folds ASCII letters only, whatever the locale; other bytes, such as those of an accented UTF-8
// letter, must match exactly.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An open directory stream, closed on every way out.
struct DirStream {
    DIR* dir;
    explicit DirStream(DIR* d) : dir(d) {}
    DirStream(const DirStream&) = delete;
    DirStream& operator=(const DirStream&) = delete;
    ~DirStream() {
        if (dir != nullptr) ::closedir(dir);
    }
};

int read_entries(DIR* dir, std::string_view pattern, std::vector<DirectoryEntry>& entries) {
    const int dir_fd = ::dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on failure; only errno tells them apart, so it
        // is cleared before each call.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (e == nullptr) return errno;
        const std::string_view name = e->d_name;
        if (name.empty() || name.front() == '.' || !name_matches(pattern, name)) continue;
        struct stat st {};
        // Flags 0 follow symbolic links. An entry that cannot be examined, such as a dangling
        // link, is skipped without failing the listing.
        if (::fstatat(dir_fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
        entries.push_back({std::string(name), static_cast<uint64_t>(st.st_size), st.st_mtime});
    }
}

}  // namespace

// Glob matching with backtracking to the last "*": linear in practice for
// the short patterns the program uses.
bool name_matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Lets the last "*" take one more character. "*ab" on "aab": 'b' fails against the
            // second 'a', p and n both return to 1, and "ab" then matches to the end.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int list_directory(const std::string& dir, std::string_view pattern, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    DirStream stream(::opendir(dir.empty() ? "." : dir.c_str()));
    if (stream.dir == nullptr) return errno;
    int err = 0;
    try {
        err = read_entries(stream.dir, pattern, entries);
        // std::string compares as unsigned bytes, the order of the directory service.
        if (!err) std::sort(entries.begin(), entries.end(),
                            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    } catch (const std::bad_alloc&) {
        err = ENOMEM;
    }
    if (err) entries.clear();
    return err;
}

uint64_t disk_free_bytes(const std::string& path) {
    struct statvfs fs {};
    if (::statvfs(path.empty() ? "." : path.c_str(), &fs) != 0) return 0;
    // f_bavail counts blocks of f_frsize bytes; both are widened first so the product is computed
    // in 64 bits.
    return static_cast<uint64_t>(fs.f_bavail) * static_cast<uint64_t>(fs.f_frsize);
}
