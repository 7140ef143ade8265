// Reading the properties database "property.dat": a plain sequence of
// 638-byte records (record k at byte (k - 1) x 638), no header.
//
// The file is looked for where config/data_files.h says: "property.dat" in
// the current directory, then installed as ../share/quorvel/property.dat
// beside the program, then in the build tree.  Only a regular file counts;
// it is opened without blocking, so a name that leads to a FIFO or a device
// is passed over like a missing file.  Every call opens and closes the file
// itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fluids/property_record.h"

// One line of the browser's list.
struct PropertyPageEntry {
    int16_t record_number = 0;  // 0: empty entry
    char formula[11] = {};
    char name[45] = {};
};
static_assert(sizeof(PropertyPageEntry) == 58);

inline constexpr int page_entries = 15;

// The one page of the list the browser keeps.
struct PropertyPage {
    std::array<PropertyPageEntry, page_entries> entries = {};
};

// How load_page picks its records.
enum PageMode : int {
    page_all = 1,        // page_index x 15 + 1 onwards, every record
    page_by_name = 2,    // from the first entry of the page, names beginning with the key
    page_by_number = 3,  // from the record whose number is the key, every record
};

// Sets all 15 entries to 0.
void clear_page(PropertyPage& page);

// Fills the page from the file and returns the number of entries filled (0 to
// 15); 0 also when the file cannot be opened.  Names are compared byte for
// byte, case-sensitive.  A number key is read as a decimal integer; below 1
// it starts at the first record.
int load_page(PropertyPage& page, std::string_view key, int mode, int page_index);

// Reads the records in order into `record` until the one whose own number is
// `number` has been read: 1 when found, 0 otherwise (also when the file cannot
// be opened, or for a number below 1).  A record that already holds the
// number is returned without a read.
int find_record(int number, PropertyRecord& record);

// Reads the records in order until one whose name is `name`, letters of
// either case alike: 1 when found, 0 otherwise (the record cleared).
int find_record_named(std::string_view name, PropertyRecord& record);

// The path of the database that would be read, or "" when there is none.
std::string property_file_path();


