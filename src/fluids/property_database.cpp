/*
 * Looks up fixed-size records by position, number or name, filling one browser page or one record
 * that the caller owns. The lookups open the first usable candidate file, then call read_record at
 * rising positions until there is a match, a full page or a failed read. State between calls lives
 * in the caller's objects: the page's first entry decides where the next name search starts.
 */
#include "fluids/property_database.h"

#include <unistd.h>

#include <climits>

#include "config/data_files.h"
#include "platform/files.h"
#include "record/fixed_text.h"

namespace {

// The first place that holds a readable regular file: its open descriptor,
// or -1 when there is none.
int open_database(std::string* path_out = nullptr) {
    for (const std::string& candidate : property_file_candidates()) {
        const int fd = open_regular_for_reading(candidate);
        if (fd >= 0) {
            if (path_out) *path_out = candidate;
            return fd;
        }
    }
    return -1;
}

// Reads record `position` (1-based) of the file; false past the last whole
// record (a part record at the end of a damaged file counts as no record).
bool read_record(const FileDescriptor& file, long long position, PropertyRecord& record) {
    if (position < 1) return false;
    // Widened before multiplying, so a position as large as INT_MAX does not overflow; record 26
    // starts at 25 x 638 = 15950.
    const off_t base = static_cast<off_t>((position - 1) * static_cast<long long>(property_record_size));
    uint8_t bytes[property_record_size];
    // Seeking beyond the end of a file succeeds, so it is the short read that ends the callers'
    // loops.
    if (::lseek(file.fd, base, SEEK_SET) != base || read_exact(file.fd, bytes, sizeof bytes) != 0) return false;
    decode_property_record(record, bytes);
    return true;
}

// The decimal number at the start of a key; 0 when it starts with no digit.
// Digits past what any file could hold are not read.
long long key_number(std::string_view key) {
    long long n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n cannot overflow however long the key is.
        if (n > INT_MAX) return INT_MAX;
    }
    return n;
}

void fill_entry(PropertyPageEntry& e, const PropertyRecord& r) {
    e.record_number = r.record_number;
    set_text(e.formula, text_of(r.formula));
    set_text(e.name, text_of(r.name));
}

}  // namespace

void clear_page(PropertyPage& page) { page = PropertyPage{}; }

int load_page(PropertyPage& page, std::string_view key, int mode, int page_index) {
    long long start;
    switch (mode) {
    case page_all:
        if (page_index < 0) page_index = 0;
        // Page 1 starts at 1 x 15 + 1 = record 16.
        start = static_cast<long long>(page_index) * page_entries + 1;
        break;
    case page_by_name:
        // Uses the stored number as a file position, and must read it before clear_page below
        // wipes the entry.
        start = page.entries[0].record_number > 0 ? page.entries[0].record_number : 1;
        break;
    case page_by_number:
        start = key_number(key) > 0 ? key_number(key) : 1;
        break;
    default:
        clear_page(page);
        return 0;
    }
    clear_page(page);
    const FileDescriptor file(open_database());
    if (file.fd < 0) return 0;
    int filled = 0;
    PropertyRecord r;
    for (long long pos = start; filled < page_entries && read_record(file, pos, r); ++pos) {
        // A name shorter than the key yields a shorter substr and never matches; an empty key
        // matches every name.
        if (mode == page_by_name && text_of(r.name).substr(0, key.size()) != key) continue;
        fill_entry(page.entries[static_cast<std::size_t>(filled++)], r);
    }
    return filled;
}

int find_record(int number, PropertyRecord& record) {
    if (number < 1) return 0;
    if (record.record_number == number) return 1;
    const FileDescriptor file(open_database());
    if (file.fd < 0) return 0;
    // Compares the number stored in the record, not its position. After a failed search the buffer
    // holds the last record decoded.
    for (long long pos = 1; read_record(file, pos, record); ++pos)
        if (record.record_number == number) return 1;
    return 0;
}

int find_record_named(std::string_view name, PropertyRecord& record) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Folds ASCII letters only, independent of the locale.
            const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
            if (upper(a[i]) != upper(b[i])) return false;
        }
        return true;
    };
    const FileDescriptor file(open_database());
    if (file.fd < 0 || name.empty()) return 0;
    for (long long pos = 1; read_record(file, pos, record); ++pos)
        if (same(text_of(record.name), name)) return 1;
    // The scan decoded each record into the caller's buffer, so the last non-match must be wiped.
    clear_record(record);
    return 0;
}

std::string property_file_path() {
    std::string path;
    const FileDescriptor file(open_database(&path));
    return file.fd >= 0 ? path : std::string();
}


