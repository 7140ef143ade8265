#include "record/project_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/sysmacros.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/program_title.h"
#include "record/fixed_text.h"

namespace {

// "QRVP": marks a database as a project file of this program.
constexpr int kApplicationId = 0x51525650;
constexpr int kSchemaVersion = 1;
// A tag's row (its 1890 bytes and the listing columns) fits in one page of
// this size, so no row spills onto overflow pages: a new project is half the
// size and an import of many tags twice as fast as with the default 4096.
// Existing projects keep the page size they were made with.
constexpr int kPageSize = 8192;
// The save of a tag: its row replaced or added, keyed by the tag text.  A
// table without a key on the tag cannot take it, so it is prepared when a
// project is opened, too.
constexpr const char* kStoreSql =
    "INSERT INTO tags (tag, service, line, calculated, saved_at, record)"
    " VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime'), ?5)"
    " ON CONFLICT (tag) DO UPDATE SET service = excluded.service, line = excluded.line,"
    " calculated = excluded.calculated, saved_at = excluded.saved_at, record = excluded.record";
// SQLite's locks lie from this byte of the file on (the pending byte).
constexpr long long kLockBytesStart = 0x40000000LL;

// The length in the CHECK must stay equal to calc_file_size, which load compares against. WITHOUT
// ROWID stores the rows in the primary key's own tree, and tags compare byte by byte, so FT-1 and
// ft-1 are two rows.
constexpr const char* kSchema =
    "CREATE TABLE tags ("
    " tag TEXT PRIMARY KEY NOT NULL,"
    " service TEXT NOT NULL,"
    " line TEXT NOT NULL,"
    " calculated INTEGER NOT NULL,"
    " saved_at TEXT NOT NULL,"
    " record BLOB NOT NULL CHECK (length(record) = 1890)"
    ") WITHOUT ROWID;";

// A prepared statement, finalized on every way out.
class Statement {
public:
    // Compiles only the first statement in sql. A failure is kept in rc_ and does not throw, so
    // callers test ok() before they bind or step.
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The null test matters because SQLite reports SQLITE_OK with no statement for empty SQL.
    bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int prepare_code() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    // Parameter numbers start at 1, while the columns read below start at 0.
    void bind_text(int i, std::string_view s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void bind_int(int i, int v) { sqlite3_bind_int(stmt_, i, v); }
    void bind_blob(int i, const uint8_t* p, std::size_t n) {
        sqlite3_bind_blob(stmt_, i, p, static_cast<int>(n), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(stmt_); }
    // The byte count is asked for after the text, as the text call may convert the value and
    // change its length. SQL NULL becomes an empty string.
    std::string text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    int integer(int col) const { return sqlite3_column_int(stmt_, col); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Extended codes carry the primary code in their low byte, and open_database switches them on.
// SQLITE_CORRUPT_VTAB, for example, is 267, and 267 & 0xFF is 11, SQLITE_CORRUPT.
bool is_damage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// A single integer PRAGMA; -1 when it cannot be read.
int pragma_int(sqlite3* db, const char* sql, int& rc) {
    Statement st(db, sql);
    rc = st.prepare_code();
    if (!st.ok()) return -1;
    rc = st.step();
    if (rc != SQLITE_ROW) return -1;
    // SQLITE_ROW becomes SQLITE_OK so that callers need one test on rc. They cannot rely on the
    // -1, which could also be a stored value.
    rc = SQLITE_OK;
    return st.integer(0);
}

// Returns a handle the caller must close, or nullptr with the reason in rc. Without
// SQLITE_OPEN_CREATE in flags, a missing file is an error and is not created.
sqlite3* open_database(const std::string& path, int flags, int& rc) {
    sqlite3* db = nullptr;
    // Never through a symbolic link: a write must not land in another file.
    rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be released
        // too.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before a call gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // A project file comes from outside: the triggers, views or functions a
    // foreign file may carry in its schema never run, and the schema itself
    // cannot be changed behind the program's back.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    return db;
}

}  // namespace

ProjectFile::~ProjectFile() { close(); }

void ProjectFile::close() {
    if (store_stmt_) sqlite3_finalize(store_stmt_);
    store_stmt_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    // An unpublished project nobody else knows goes with its journal.
    if (!publish_as_.empty()) {
        ::unlink(path_.c_str());
        ::unlink((path_ + "-journal").c_str());
        publish_as_.clear();
    }
    path_.clear();
}

// The errno a database code stands for when the system gave none: SQLite
// keeps no errno for a full disk or a file it opened read-only.
static int errno_of_code(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_FULL: return ENOSPC;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return EACCES;
    case SQLITE_NOMEM: return ENOMEM;
    case SQLITE_CANTOPEN: return ENOENT;
    case SQLITE_IOERR: return EIO;
    default: return 0;
    }
}

ProjectStatus ProjectFile::status_of(int rc) {
    const int primary = rc & 0xFF;
    if (primary == SQLITE_OK || primary == SQLITE_DONE || primary == SQLITE_ROW) return ProjectStatus::ok;
    if (is_damage(rc)) return last_failure_ = ProjectStatus::not_a_project;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        holder_ = lock_holder_of(path_);
        return last_failure_ = ProjectStatus::busy;
    }
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    // A full disk has no errno of its own in SQLite; a read-only file may
    // carry a stale one from an earlier probe for a journal.
    if (primary == SQLITE_FULL)
        errno_ = ENOSPC;
    else if (primary == SQLITE_READONLY)
        errno_ = system == EROFS || system == EPERM ? system : EACCES;
    else
        errno_ = system != 0 ? system : errno_of_code(rc);
    return last_failure_ = ProjectStatus::failed;
}

ProjectStatus ProjectFile::exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    return status_of(rc);
}

ProjectStatus ProjectFile::check_schema() {
    int rc = SQLITE_OK;
    const int app = pragma_int(db_, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return status_of(rc);
    if (app != kApplicationId) return ProjectStatus::not_a_project;
    const int version = pragma_int(db_, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return status_of(rc);
    if (version > kSchemaVersion) {
        refusal_ = "was written by a newer version of " + std::string(product_name);
        return ProjectStatus::newer_version;
    }
    if (version < 1) return ProjectStatus::not_a_project;
    Statement probe(db_, "SELECT tag, service, line, calculated, saved_at, record FROM tags LIMIT 0");
    if (!probe.ok()) return ProjectStatus::not_a_project;
    // A table every save would fail on (no key on the tag) is no project.
    if (sqlite3_prepare_v2(db_, kStoreSql, -1, &store_stmt_, nullptr) != SQLITE_OK) return ProjectStatus::not_a_project;
    return ProjectStatus::ok;
}

// The absolute path the database opens (it resolves the directory's links
// and a relative name against the working directory) against path_limit;
// `extra` characters more for a temporary name.
ProjectStatus ProjectFile::check_path(const std::string& path, int extra) {
    std::string absolute = path;
    char resolved[PATH_MAX];
    if (::realpath(directory_of(path).c_str(), resolved) != nullptr)
        absolute = join_path(resolved, base_name(path));
    else if (!path.starts_with('/'))
        absolute = join_path(working_directory(), path);
    path_length_ = static_cast<int>(absolute.size());
    path_room_ = path_limit - extra;
    if (path_length_ > path_room_) return ProjectStatus::path_too_long;
    return ProjectStatus::ok;
}

ProjectStatus ProjectFile::open(const std::string& path) {
    close();
    errno_ = 0;
    holder_.clear();
    refusal_.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        errno_ = errno;
        if (errno == ENAMETOOLONG) {
            path_length_ = static_cast<int>(path.size());
            path_room_ = path_limit;
            return ProjectStatus::path_too_long;
        }
        return errno == ENOENT ? ProjectStatus::not_found : ProjectStatus::failed;
    }
    // Only a regular file: a FIFO, a device or a link is not a project.
    if (!S_ISREG(st.st_mode)) {
        refusal_ = S_ISLNK(st.st_mode)    ? "is a symbolic link"
                   : S_ISDIR(st.st_mode)  ? "is a directory"
                   : S_ISFIFO(st.st_mode) ? "is a FIFO (a named pipe)"
                   : S_ISSOCK(st.st_mode) ? "is a socket"
                                          : "is a device";
        return ProjectStatus::not_regular;
    }
    if (check_path(path, 0) != ProjectStatus::ok) return ProjectStatus::path_too_long;
    path_ = path;
    int rc = SQLITE_OK;
    db_ = open_database(path, SQLITE_OPEN_READWRITE, rc);
    if (!db_) {
        const int e = errno;
        path_.clear();
        if (is_damage(rc)) return ProjectStatus::not_a_project;
        errno_ = e != 0 ? e : errno_of_code(rc);
        return ProjectStatus::failed;
    }
    const ProjectStatus s = check_schema();
    if (s != ProjectStatus::ok) {
        const int e = errno_;
        close();
        errno_ = e;
        return s;
    }
    return ProjectStatus::ok;
}

// The schema of a new project into the empty database file at temp.
ProjectStatus ProjectFile::build(const std::string& temp) {
    int rc = SQLITE_OK;
    db_ = open_database(temp, SQLITE_OPEN_READWRITE, rc);
    if (!db_) {
        errno_ = errno;
        return ProjectStatus::failed;
    }
    path_ = temp;
    const std::string sql = "PRAGMA page_size = " + std::to_string(kPageSize) + ";BEGIN;" + kSchema +
                            "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
                            "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
    ProjectStatus s = exec(sql.c_str());
    if (s == ProjectStatus::ok) s = check_schema();
    return s;
}

namespace {

// An empty file under the writer's own pattern ".NAME.XXXXXX" beside path,
// which the start-up sweep of the data directory clears when a kill leaves
// it behind; "" with errno set when it cannot be made.
std::string make_temporary_beside(const std::string& path) {
    std::string temp = directory_of(path) + "/." + base_name(path) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {};
    // mkstemp makes the file for its owner alone; a project in a shared data
    // directory gets the mode any new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    return temp;
}

// The length the temporary name adds to a path: "." and ".XXXXXX".
constexpr int kTemporaryExtra = 8;

}  // namespace

ProjectStatus ProjectFile::create(const std::string& path) {
    ProjectStatus s = create_unpublished(path);
    if (s == ProjectStatus::ok) s = publish();
    if (s != ProjectStatus::ok) {
        const int e = errno_;
        close();  // the unpublished file goes
        errno_ = e;
        return s;
    }
    // Made: the caller works on it under its name.
    return open(path);
}

ProjectStatus ProjectFile::create_unpublished(const std::string& path) {
    close();
    errno_ = 0;
    holder_.clear();
    refusal_.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return ProjectStatus::exists;
    if (check_path(path, kTemporaryExtra) != ProjectStatus::ok) return ProjectStatus::path_too_long;
    // The database is built under a temporary name and linked into place
    // whole, so a crash never leaves a project file without its table.
    const std::string temp = make_temporary_beside(path);
    if (temp.empty()) {
        errno_ = errno;
        return ProjectStatus::failed;
    }
    publish_as_ = path;
    const ProjectStatus s = build(temp);
    if (s != ProjectStatus::ok) {
        const int e = errno_;
        if (path_.empty()) path_ = temp;
        close();
        errno_ = e;
    }
    return s;
}

ProjectStatus ProjectFile::publish() {
    if (!db_ || publish_as_.empty()) return ProjectStatus::not_found;
    // Linked, not renamed: a file another program made under the name
    // meanwhile stays as it is, and this project stays open to be merged in.
    if (::link(path_.c_str(), publish_as_.c_str()) != 0) {
        errno_ = errno;
        return errno == EEXIST ? ProjectStatus::exists : ProjectStatus::failed;
    }
    // Published, with every tag it holds: what happens to the handle no
    // longer matters to the file, so it is closed and the temporary name goes.
    const std::string temp = path_;
    publish_as_.clear();
    close();
    ::unlink(temp.c_str());
    return ProjectStatus::ok;
}

// An empty list also comes back when no project is open or the query cannot be prepared.
std::vector<ProjectTagInfo> ProjectFile::list() {
    std::vector<ProjectTagInfo> tags;
    if (!db_) return tags;
    Statement st(db_, "SELECT tag, service, line, calculated, saved_at FROM tags ORDER BY tag");
    if (!st.ok()) return tags;
    while (st.step() == SQLITE_ROW)
        tags.push_back({st.text(0), st.text(1), st.text(2), st.integer(3), st.text(4)});
    return tags;
}

ProjectStatus ProjectFile::for_each_tag(
    const std::function<bool(const ProjectTagInfo&, const CalcFileBytes*)>& visit) {
    if (!db_) return ProjectStatus::not_found;
    // A scan in key order compares no keys, so a row the record of which is
    // not 1890 bytes long is passed over unread (the CASE reads the blob
    // only when its length, kept in the row's header, is right).
    Statement st(db_,
                 "SELECT tag, service, line, calculated, saved_at,"
                 " CASE WHEN length(record) = 1890 THEN record END FROM tags ORDER BY tag");
    if (!st.ok()) return status_of(st.prepare_code());
    for (;;) {
        const int rc = st.step();
        if (rc == SQLITE_DONE) return ProjectStatus::ok;
        if (rc != SQLITE_ROW) return status_of(rc);
        const ProjectTagInfo info{st.text(0), st.text(1), st.text(2), st.integer(3), st.text(4)};
        const void* blob = sqlite3_column_blob(st.get(), 5);
        CalcFileBytes bytes{};
        const bool whole = blob != nullptr && static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 5)) == calc_file_size;
        if (whole) std::copy_n(static_cast<const uint8_t*>(blob), calc_file_size, bytes.begin());
        if (!visit(info, whole ? &bytes : nullptr)) return ProjectStatus::ok;
    }
}

bool ProjectFile::contains(std::string_view tag) {
    if (!db_) return false;
    Statement st(db_, "SELECT 1 FROM tags WHERE tag = ?1");
    if (!st.ok()) return false;
    st.bind_text(1, tag);
    return st.step() == SQLITE_ROW;
}

std::size_t ProjectFile::count() {
    if (!db_) return 0;
    Statement st(db_, "SELECT count(*) FROM tags");
    if (!st.ok() || st.step() != SQLITE_ROW) return 0;
    return static_cast<std::size_t>(st.integer(0));
}

ProjectStatus ProjectFile::load(std::string_view tag, CalcFileBytes& bytes) {
    if (!db_) return ProjectStatus::not_found;
    // The blob only when its length is right: an oversized one is refused
    // from its length alone.
    Statement st(db_, "SELECT CASE WHEN length(record) = 1890 THEN record END FROM tags WHERE tag = ?1");
    if (!st.ok()) return status_of(st.prepare_code());
    st.bind_text(1, tag);
    const int rc = st.step();
    if (rc == SQLITE_DONE) return ProjectStatus::not_found;
    if (rc != SQLITE_ROW) return status_of(rc);
    const void* blob = sqlite3_column_blob(st.get(), 0);
    if (!blob || static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)) != calc_file_size)
        return ProjectStatus::not_a_project;
    const auto* p = static_cast<const uint8_t*>(blob);
    std::copy(p, p + calc_file_size, bytes.begin());
    return ProjectStatus::ok;
}

ProjectStatus ProjectFile::store(const CalcRecord& rec) { return store_bytes(text_of(rec.tag), rec); }

ProjectStatus ProjectFile::store(const CalcRecord& rec, std::string_view key) { return store_bytes(key, rec); }

ProjectStatus ProjectFile::store_bytes(std::string_view key, const CalcRecord& rec) {
    if (!db_ || !store_stmt_) return ProjectStatus::not_found;
    const CalcFileBytes bytes = encode_calc_file(rec);
    const std::string_view service = text_of(rec.service), line = text_of(rec.line);
    sqlite3_stmt* st = store_stmt_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, service.data(), static_cast<int>(service.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, line.data(), static_cast<int>(line.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 4, rec.calculated);
    sqlite3_bind_blob(st, 5, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? ProjectStatus::ok : status_of(rc);
}

ProjectStatus ProjectFile::remove(std::string_view tag) {
    if (!db_) return ProjectStatus::not_found;
    Statement st(db_, "DELETE FROM tags WHERE tag = ?1");
    if (!st.ok()) return status_of(st.prepare_code());
    st.bind_text(1, tag);
    const int rc = st.step();
    if (rc != SQLITE_DONE) return status_of(rc);
    return sqlite3_changes(db_) > 0 ? ProjectStatus::ok : ProjectStatus::not_found;
}

ProjectStatus ProjectFile::in_transaction(const std::function<bool()>& work) {
    if (!db_) return ProjectStatus::not_found;
    ProjectStatus s = exec("BEGIN IMMEDIATE");
    if (s != ProjectStatus::ok) return s;
    last_failure_ = ProjectStatus::ok;
    if (!work()) {
        // Why a store in it failed (a full disk, a lock), else plain failure.
        const ProjectStatus why = last_failure_ != ProjectStatus::ok ? last_failure_ : ProjectStatus::failed;
        const int e = errno_;
        exec("ROLLBACK");
        errno_ = e;
        return why;
    }
    s = exec("COMMIT");
    if (s != ProjectStatus::ok) exec("ROLLBACK");
    return s;
}

ProjectStatus ProjectFile::check_and_reindex() {
    if (!db_) return ProjectStatus::not_found;
    {
        // A sound database yields the single row "ok", so the first row decides. The block
        // finalizes the statement, ending its read before REINDEX writes.
        Statement st(db_, "PRAGMA integrity_check");
        if (!st.ok()) return ProjectStatus::not_a_project;
        if (st.step() != SQLITE_ROW || st.text(0) != "ok") return ProjectStatus::not_a_project;
    }
    return exec("REINDEX");
}

ProjectStatus ProjectFile::compact() {
    if (!db_) return ProjectStatus::not_found;
    // VACUUM rebuilds the whole file and SQLite refuses it inside a transaction.
    return exec("VACUUM");
}

// The suffix is added unconditionally, so name must come without it: JOB gives JOB.prj.
std::string project_path(std::string_view dir, std::string_view name) {
    return join_path(dir, std::string(name) + ".prj");
}

std::string lock_holder_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    // /proc/locks names the process of every POSIX lock by the device and
    // inode of its file; no descriptor of the file is opened (closing one
    // would drop this process's own locks on it).
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string id, kind, advisory, mode, file, end;
        long long pid = 0, start = 0;
        if (!(in >> id >> kind)) continue;
        if (kind == "->") in >> kind;  // a waiting lock
        if (!(in >> advisory >> mode >> pid >> file >> start >> end)) continue;
        if (file != device || start < kLockBytesStart || pid <= 0 || pid == ::getpid()) continue;
        std::string name;
        std::ifstream(("/proc/" + std::to_string(pid) + "/comm").c_str()) >> name;
        return "process " + std::to_string(pid) + (name.empty() ? std::string() : " (" + name + ")");
    }
    return {};
}
