/*
 * Keeps calculation records as rows of an SQLite database and turns SQLite and system errors into
 * ProjectStatus values. open admits a file only after check_schema has accepted its mark, version
 * and columns; create builds a database under a temporary name, links it into place and then goes
 * through open as well. The row methods work on the shared handle db_ and report not_found, false
 * or an empty result while it is null. Damage codes become not_a_project, and most other database
 * errors pass through fail, which records an errno.
 */
#include "record/project_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"
#include "record/fixed_text.h"

namespace {

// "QRVP": marks a database as a project file of this program.
constexpr int kApplicationId = 0x51525650;
// Files with user_version 1 up to this number are accepted. A higher one gives newer_version, and
// 0, the value of a database that never set it, gives not_a_project.
constexpr int kSchemaVersion = 1;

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

// May be called when nothing is open. Statements live only inside single methods, so none is left
// unfinalized to make sqlite3_close refuse.
void ProjectFile::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    path_.clear();
}

// With a database open the number comes from SQLite's own record of the last system error, because
// errno may have changed since.
ProjectStatus ProjectFile::fail() {
    errno_ = db_ ? sqlite3_system_errno(db_) : errno;
    return ProjectStatus::failed;
}

// Runs all statements in sql in order and stops at the first error, which lets create pass its
// whole script in one call.
ProjectStatus ProjectFile::exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc == SQLITE_OK) return ProjectStatus::ok;
    if (is_damage(rc)) return ProjectStatus::not_a_project;
    return fail();
}

// The mark is read first, so the version number of a foreign database is never interpreted. This
// is also the first real read of the file: SQLite opens lazily, so a text file is only found out
// here.
ProjectStatus ProjectFile::check_schema() {
    int rc = SQLITE_OK;
    const int app = pragma_int(db_, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return is_damage(rc) ? ProjectStatus::not_a_project : fail();
    if (app != kApplicationId) return ProjectStatus::not_a_project;
    const int version = pragma_int(db_, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return is_damage(rc) ? ProjectStatus::not_a_project : fail();
    if (version > kSchemaVersion) return ProjectStatus::newer_version;
    if (version < 1) return ProjectStatus::not_a_project;
    // Preparing is enough to make SQLite resolve the table and its columns; the statement is never
    // stepped.
    Statement probe(db_, "SELECT tag, service, line, calculated, saved_at, record FROM tags LIMIT 0");
    if (!probe.ok()) return ProjectStatus::not_a_project;
    return ProjectStatus::ok;
}

// Any project already open is closed first, so after a refusal none is open.
ProjectStatus ProjectFile::open(const std::string& path) {
    close();
    errno_ = 0;
    struct stat st {};
    // lstat describes a link itself, so even a dangling one is refused as not_a_project and not
    // reported as not_found.
    if (::lstat(path.c_str(), &st) != 0) {
        errno_ = errno;
        return errno == ENOENT ? ProjectStatus::not_found : ProjectStatus::failed;
    }
    // Only a regular file: a FIFO, a device or a link is not a project.
    if (!S_ISREG(st.st_mode)) return ProjectStatus::not_a_project;
    int rc = SQLITE_OK;
    db_ = open_database(path, SQLITE_OPEN_READWRITE, rc);
    if (!db_) {
        errno_ = errno;
        return is_damage(rc) ? ProjectStatus::not_a_project : ProjectStatus::failed;
    }
    const ProjectStatus s = check_schema();
    if (s != ProjectStatus::ok) {
        const int e = errno_;
        close();
        errno_ = e;
        return s;
    }
    path_ = path;
    return ProjectStatus::ok;
}

// This first test only gives an early answer. The link call further down decides, since another
// process may take the name in between.
ProjectStatus ProjectFile::create(const std::string& path) {
    close();
    errno_ = 0;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return ProjectStatus::exists;
    // The database is built under a temporary name and linked into place
    // whole, so a crash never leaves a project file without its table.
    // The writer's own pattern ".NAME.XXXXXX", which the start-up sweep of
    // the data directory clears when a kill leaves it behind.
    const auto slash = path.rfind('/');
    // For a path ending in /JOB.prj the name becomes .JOB.prj.XXXXXX, and mkstemp replaces the X's
    // in place. It sits in the target's directory because a hard link cannot cross file systems.
    std::string temp = directory_of(path) + "/." + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        errno_ = errno;
        return ProjectStatus::failed;
    }
    // mkstemp makes the file for its owner alone; a project in a shared data
    // directory gets the mode any new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    int rc = SQLITE_OK;
    // The empty file from mkstemp counts as an empty database, so read-write access is enough.
    db_ = open_database(temp, SQLITE_OPEN_READWRITE, rc);
    ProjectStatus s = db_ ? ProjectStatus::ok : ProjectStatus::failed;
    if (s == ProjectStatus::ok) {
        // Table, mark and version are committed together; kSchema brings its own closing
        // semicolon.
        const std::string sql = std::string("BEGIN;") + kSchema +
                                "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
                                "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
        s = exec(sql.c_str());
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    // link fails with EEXIST when the name is taken, where rename would replace the other file.
    if (s == ProjectStatus::ok && ::link(temp.c_str(), path.c_str()) != 0) {
        errno_ = errno;
        s = errno == EEXIST ? ProjectStatus::exists : ProjectStatus::failed;
    }
    ::unlink(temp.c_str());
    if (s != ProjectStatus::ok) return s;
    return open(path);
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

// bytes is written only when the result is ok.
ProjectStatus ProjectFile::load(std::string_view tag, CalcFileBytes& bytes) {
    if (!db_) return ProjectStatus::not_found;
    Statement st(db_, "SELECT record FROM tags WHERE tag = ?1");
    if (!st.ok()) return fail();
    st.bind_text(1, tag);
    const int rc = st.step();
    if (rc == SQLITE_DONE) return ProjectStatus::not_found;
    if (rc != SQLITE_ROW) return is_damage(rc) ? ProjectStatus::not_a_project : fail();
    const void* blob = sqlite3_column_blob(st.get(), 0);
    // check_schema looks at column names, not at the CHECK constraint, so a table made elsewhere
    // can hold a blob of another length.
    if (!blob || static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)) != calc_file_size)
        return ProjectStatus::not_a_project;
    // The blob belongs to the statement and is copied out before st is finalized.
    const auto* p = static_cast<const uint8_t*>(blob);
    std::copy(p, p + calc_file_size, bytes.begin());
    return ProjectStatus::ok;
}

// Columns and blob come from the same record, so the list agrees with the stored bytes. In the
// SQL, excluded is the row that could not be inserted. Outside in_transaction each call commits by
// itself.
ProjectStatus ProjectFile::store(const CalcRecord& rec) {
    if (!db_) return ProjectStatus::not_found;
    const CalcFileBytes bytes = encode_calc_file(rec);
    Statement st(db_,
                 "INSERT INTO tags (tag, service, line, calculated, saved_at, record)"
                 " VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime'), ?5)"
                 " ON CONFLICT (tag) DO UPDATE SET service = excluded.service, line = excluded.line,"
                 " calculated = excluded.calculated, saved_at = excluded.saved_at, record = excluded.record");
    if (!st.ok()) return fail();
    st.bind_text(1, text_of(rec.tag));
    st.bind_text(2, text_of(rec.service));
    st.bind_text(3, text_of(rec.line));
    st.bind_int(4, rec.calculated);
    st.bind_blob(5, bytes.data(), bytes.size());
    const int rc = st.step();
    if (rc == SQLITE_DONE) return ProjectStatus::ok;
    return is_damage(rc) ? ProjectStatus::not_a_project : fail();
}

ProjectStatus ProjectFile::remove(std::string_view tag) {
    if (!db_) return ProjectStatus::not_found;
    Statement st(db_, "DELETE FROM tags WHERE tag = ?1");
    if (!st.ok()) return fail();
    st.bind_text(1, tag);
    const int rc = st.step();
    if (rc != SQLITE_DONE) return is_damage(rc) ? ProjectStatus::not_a_project : fail();
    // A DELETE that matches nothing also ends in SQLITE_DONE, so the change count tells the two
    // apart.
    return sqlite3_changes(db_) > 0 ? ProjectStatus::ok : ProjectStatus::not_found;
}

ProjectStatus ProjectFile::in_transaction(const std::function<bool()>& work) {
    if (!db_) return ProjectStatus::not_found;
    // IMMEDIATE takes the write lock now, so a competing writer is met before work runs and not
    // halfway through. Transactions do not nest: work must not call in_transaction or compact.
    ProjectStatus s = exec("BEGIN IMMEDIATE");
    if (s != ProjectStatus::ok) return s;
    if (!work()) {
        exec("ROLLBACK");
        return ProjectStatus::failed;
    }
    s = exec("COMMIT");
    // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would then fail.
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
