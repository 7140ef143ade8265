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
struct sqlite3_stmt;

using CalcFileBytes = std::array<uint8_t, calc_file_size>;

enum class ProjectStatus {
    ok,
    not_found,      // no such file, or no such tag
    exists,         // create: a file of that name is there already
    not_a_project,  // not a database, not ours, or damaged
    not_regular,    // a symbolic link, a directory, a FIFO, a device (refusal() tells)
    newer_version,  // written by a later version of the program (refusal() tells)
    busy,           // another program holds the file locked (holder() tells)
    path_too_long,  // longer than the database can open (path_limit())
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
    // earlier schema version is refused and left as it is.  A table of tags
    // that a save could not write (no key on the tag) is not a project.
    ProjectStatus open(const std::string& path);
    // Makes a new, empty project file (refused when the name exists).
    ProjectStatus create(const std::string& path);
    // Makes a new, empty project for `path` under a temporary name beside it,
    // open; nobody else knows it until publish() links it under `path`
    // (exists, with the project still open under its temporary name, when
    // another program made `path` meanwhile).  Once linked the project is
    // there with all it holds: publish() closes it and gives ok, and a
    // caller that goes on working on it opens it under `path`.  A project
    // closed unpublished is removed: nothing of it is left behind.
    ProjectStatus create_unpublished(const std::string& path);
    ProjectStatus publish();
    void close();
    bool is_open() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // The tags in tag order.
    std::vector<ProjectTagInfo> list();
    // Every tag in tag order with its stored blocks, read in one pass; a
    // stored record that is not 1890 bytes long is given as nullptr without
    // being read.  `visit` returns false to stop.
    ProjectStatus for_each_tag(const std::function<bool(const ProjectTagInfo&, const CalcFileBytes*)>& visit);
    bool contains(std::string_view tag);
    std::size_t count();

    // A tag's stored blocks; not_a_project for a stored record that is not
    // 1890 bytes long, which is refused without being read.
    ProjectStatus load(std::string_view tag, CalcFileBytes& bytes);
    // Stores the record's blocks under its tag (replacing a row of that tag).
    ProjectStatus store(const CalcRecord& rec);
    // Stores the record's blocks in the row keyed `key`, whatever tag the
    // record holds: a tag read from a row goes back to that row.
    ProjectStatus store(const CalcRecord& rec, std::string_view key);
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
    // After `busy`: the program holding the file ("process 4711 (quorvel)"),
    // "" when the system does not tell.
    const std::string& holder() const { return holder_; }
    // After `not_regular` or `newer_version`: what the file is, as the rest
    // of a sentence "This file ..." ("is a directory").
    const std::string& refusal() const { return refusal_; }
    // After `path_too_long`: the length of the path as the database sees it,
    // and the longest it may be for what was asked (a new project needs room
    // for its temporary name).
    int path_length() const { return path_length_; }
    int path_room() const { return path_room_; }

    // The longest absolute path the database opens a project under.
    static constexpr int path_limit = 504;

private:
    ProjectStatus status_of(int rc);
    ProjectStatus exec(const char* sql);
    ProjectStatus check_schema();
    ProjectStatus check_path(const std::string& path, int extra);
    ProjectStatus build(const std::string& temp);
    ProjectStatus store_bytes(std::string_view key, const CalcRecord& rec);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* store_stmt_ = nullptr;  // prepared once: an import stores many rows
    std::string path_;
    std::string publish_as_;  // the name an unpublished project is to get
    int errno_ = 0;
    std::string holder_;
    std::string refusal_;
    int path_length_ = 0;
    int path_room_ = path_limit;
    ProjectStatus last_failure_ = ProjectStatus::ok;  // of the last operation that failed
};

// Who holds POSIX locks on the file at path, other than this process:
// "process 4711 (quorvel)", or "" when no other process is known to.
std::string lock_holder_of(const std::string& path);

// The project file name "NAME.prj" in a directory.
std::string project_path(std::string_view dir, std::string_view name);
