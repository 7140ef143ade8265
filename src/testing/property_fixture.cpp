/*
 * Builds property.dat in the current directory. The overload taking names fills in records and
 * passes them to the overload taking records, which encodes each into a fixed-size block and
 * writes the blocks back to back.
 */
#include "testing/property_fixture.h"

#include <string>

#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

void write_property_file(const std::vector<PropertyRecord>& records) {
    Bytes bytes;
    for (const PropertyRecord& r : records) {
        uint8_t out[property_record_size] = {};
        encode_property_record(r, out);
        bytes.insert(bytes.end(), out, out + sizeof out);
    }
    put_file("property.dat", bytes);
}

void write_property_file(const std::vector<std::string>& names) {
    std::vector<PropertyRecord> records(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        PropertyRecord& r = records[i];
        // Indexes start at 0 and records at 1: names[0] becomes record 1 with formula F1.
        r.record_number = static_cast<int16_t>(i + 1);
        set_text(r.name, names[i]);
        set_text(r.formula, "F" + std::to_string(i + 1));
    }
    write_property_file(records);
}

std::vector<std::string> numbered_names(int count) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back("FLUID " + std::to_string(k));
    return names;
}
