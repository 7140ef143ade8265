// Whole-file reading and writing for the program's own files (configuration,
// calculation, mixture, print and project files), and path helpers.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// An open file descriptor, closed on every way out.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Joins a directory and a file name with "/" (none added when the directory
// is empty, meaning the current directory, or already ends in one).  Names
// are never upper- or lower-cased: the file system is case-sensitive.
std::string join_path(std::string_view dir, std::string_view name);

// The directory part of a path: "." for a bare name, "/" for a file in the root.
std::string directory_of(const std::string& path);
// The file name of a path: what follows its last "/" (the whole of a bare name).
std::string base_name(const std::string& path);

// True when path names an existing directory (a trailing "/" is allowed).
bool dir_exists(std::string_view path);

// Opens a file for reading and gives its size; -1 with errno set when it
// cannot be opened.  Nothing here blocks: a name that is not a regular file
// (a FIFO, a device, a directory) is not opened for reading at all but gives
// a descriptor with size -1, which no expected length matches, so the caller
// handles it as a damaged file.
int open_for_reading(const std::string& path, off_t& size);

// Opens a regular file for reading without waiting on it: a name that leads
// to a FIFO, a device or a directory is refused.  -1 with errno set (EINVAL
// for a file that is not regular) when it cannot be opened.
int open_regular_for_reading(const std::string& path);

// Reads exactly n bytes; 0 on success, else the errno (EIO for a short file).
int read_exact(int fd, uint8_t* buf, std::size_t n);

// The whole of a file (a text to parse, such as a CSV file); 0 or the errno
// (EINVAL for a name that is not a regular file).
int read_whole_file(const std::string& path, std::string& content);

// Writes all n bytes, retrying after interrupts; 0 or the errno.
int write_all(int fd, const uint8_t* buf, std::size_t n);

// Replaces the file at `path` with `bytes`: they are written to a new file in
// the same directory, synced, and renamed over the name, so a crash or a full
// disk leaves the old file whole.  The rename replaces the name itself: a
// symbolic link (or a FIFO) there is replaced by a regular file and
// whatever it pointed to is never written.  Where the file system allows it
// the new file has no name until it is complete (O_TMPFILE), and only for the
// moment between linking and renaming is it ".NAME.XXXXXX"; elsewhere it is
// written under that name.  An existing regular file keeps its mode, and one
// the user may not write is refused as an in-place write would be.  A device
// (character or block) is never replaced: EINVAL.  Returns 0, or the errno
// of the failure.
int replace_file(const std::string& path, std::span<const uint8_t> bytes);

// The descriptor a name of the program's own descriptors stands for:
// /dev/stdin 0, /dev/stdout 1, /dev/stderr 2, /dev/fd/N and /proc/self/fd/N
// N; -1 for any other name.
int descriptor_of_name(std::string_view path);

// Writes the output a command for scripts was asked to write (its -o), as a
// Unix user expects of a command line: a FIFO or a character device (the
// name followed through links: a terminal, /dev/null) is written through in
// place, as a shell redirection would; a descriptor name (descriptor_of_name)
// writes to that descriptor of the program; anything else is replaced whole
// by replace_file.  Returns 0 or the errno.  The program's own saves never
// come here: they always replace.
int write_command_output(const std::string& path, std::span<const uint8_t> bytes);

// Opens a text to be read through once, as a stream (a CSV file to import):
// a regular file, a FIFO, a character device, or a descriptor name (its
// descriptor duplicated).  -1 with errno set when it cannot be opened: EISDIR
// for a directory, EINVAL for anything else that is no stream.
int open_stream_for_reading(const std::string& path);

// Removes what replace_file of `path` left behind when the program was killed
// while saving: ".NAME.XXXXXX" files beside it that are regular files of this
// user, unchanged for stale_temporary_age_s (a copy of the program sharing the
// directory may be saving this moment).  Called at start-up.
inline constexpr int stale_temporary_age_s = 10;
void remove_stale_temporaries(const std::string& path);

// True for a name of the form ".NAME.XXXXXX" that replace_file gives the new
// file of NAME (six letters or digits).
bool is_temporary_name_of(std::string_view entry, std::string_view name);

// The same sweep over a whole directory (the data directory) for the new
// files of any NAME.EXT with one of the extensions (matched without regard
// to case).
bool is_temporary_name_with_extension(std::string_view entry, std::span<const std::string_view> extensions);
void remove_stale_temporaries_in(const std::string& dir, std::span<const std::string_view> extensions);

// Makes the directory at path with any missing parents (mode 0777 less the
// umask).  Returns 0 when it exists afterwards, else the errno.
int make_directories(const std::string& path);

// Removes the file at path; 0 or the errno.
int remove_file(const std::string& path);

// The current working directory; "" when it cannot be read.
std::string working_directory();
