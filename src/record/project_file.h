// A project file: many tags of one job in one file "NAME.prj".
//
// The file is an SQLite database with one table of tags keyed by the tag
// text.  Each row holds the tag's stored blocks A and B as the 1890 bytes of a
// calculation file, so a tag moves between a project and a .cal file
// unchanged, and beside them the tag, service, line, `calculated` and the
// time of the last save as columns for listing.  The schema version is
// PRAGMA user_version and the file is marked as ours by PRAGMA
// application_id, so a foreign database is refused.  Every change runs in a
// transaction: a crash or a full disk never leaves a half-written project.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/calc_file.h"

struct sqlite3;

using CalcFileBytes = std::array<uint8_t, calc_file_size>;

enum class ProjectStatus {
    ok,
    not_found,      // no such file, or no such tag
    exists,         // create: a file of that name is there already
    not_a_project,  // not a database, not ours, damaged, or not a regular file
    newer_version,  // written by a later version of the program
    failed,         // the file system or the database refused (errno() tells)
};

// One row of the tag list.
struct ProjectTagInfo {
    std::string tag;
    std::string service;
    std::string line;
    int calculated = 0;
    std::string saved_at;  // local time of the last save, "YYYY-MM-DD HH:MM:SS"
};

class ProjectFile {
public:
    ProjectFile() = default;
    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    // Opens an existing project file; anything but a project of this or an
    // earlier schema version is refused and left as it is.
    ProjectStatus open(const std::string& path);
    // Makes a new, empty project file (refused when the name exists).
    ProjectStatus create(const std::string& path);
    void close();
    bool is_open() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // The tags in tag order.
    std::vector<ProjectTagInfo> list();
    bool contains(std::string_view tag);
    std::size_t count();

    // A tag's stored blocks.
    ProjectStatus load(std::string_view tag, CalcFileBytes& bytes);
    // Stores the record's blocks under its tag (replacing a row of that tag).
    ProjectStatus store(const CalcRecord& rec);
    ProjectStatus remove(std::string_view tag);

    // Runs `work` inside one transaction: every store in it lands, or none
    // does.  `work` returns false to roll back.
    ProjectStatus in_transaction(const std::function<bool()>& work);

    // The integrity check, then REINDEX; not_a_project when the check fails.
    ProjectStatus check_and_reindex();
    // VACUUM: gives back the space of deleted tags.
    ProjectStatus compact();

    // The errno of the last `failed` status (0 when unknown).
    int error_number() const { return errno_; }

private:
    ProjectStatus fail();
    ProjectStatus exec(const char* sql);
    ProjectStatus check_schema();

    sqlite3* db_ = nullptr;
    std::string path_;
    int errno_ = 0;
};

// The project file name "NAME.prj" in a directory.
std::string project_path(std::string_view dir, std::string_view name);
