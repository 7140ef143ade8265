// Fuzz target: any bytes as "property.dat".  Every page mode and the record
// lookup must stay within the file's whole records, fill at most 15 entries
// with terminated texts, and decode any record without reading past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "config/data_files.h"
#include "fuzz_scratch_dir.h"
#include "fluids/property_database.h"
#include "fluids/property_record.h"

namespace {

void check_page(const PropertyPage& page, int filled, std::size_t records) {
    if (filled < 0 || filled > page_entries || static_cast<std::size_t>(filled) > records) std::abort();
    for (int i = 0; i < page_entries; ++i) {
        const PropertyPageEntry& e = page.entries[static_cast<std::size_t>(i)];
        if (strnlen(e.name, sizeof e.name) >= sizeof e.name) std::abort();
        if (strnlen(e.formula, sizeof e.formula) >= sizeof e.formula) std::abort();
        if (i >= filled && (e.record_number != 0 || e.name[0] != 0)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const InFuzzScratchDir in_scratch;
    property_file_search_local_only(true);
    if (!write_fuzz_input("property.dat", data, size)) return 0;
    const std::size_t records = size / property_record_size;

    // Each whole record decodes from a buffer of exactly its size.
    for (std::size_t k = 0; k < records; ++k) {
        auto bytes = std::make_unique<uint8_t[]>(property_record_size);
        std::memcpy(bytes.get(), data + k * property_record_size, property_record_size);
        PropertyRecord r;
        decode_property_record(r, bytes.get());
        if (strnlen(r.name, sizeof r.name) >= sizeof r.name) std::abort();
        if (strnlen(r.formula, sizeof r.formula) >= sizeof r.formula) std::abort();
        auto again = std::make_unique<uint8_t[]>(property_record_size);
        encode_property_record(r, again.get());
        PropertyRecord r2;
        decode_property_record(r2, again.get());
        if (std::memcmp(&r2.record_number, &r.record_number, sizeof r.record_number) != 0) std::abort();
    }

    PropertyPage page;
    // A name key from the first bytes of the input.
    const std::string key(reinterpret_cast<const char*>(data), size < 3 ? size : 3);
    for (int index : {0, 1, 7}) check_page(page, load_page(page, "", page_all, index), records);
    clear_page(page);
    check_page(page, load_page(page, key, page_by_name, 0), records);
    if (page.entries[14].record_number != 0) {
        page.entries[0].record_number = page.entries[14].record_number;
        check_page(page, load_page(page, key, page_by_name, 1), records);
    }
    for (const char* number : {"1", "12", "9999"})
        check_page(page, load_page(page, number, page_by_number, 0), records);

    PropertyRecord r;
    for (int number : {1, 2, 150, 32767}) {
        clear_record(r);
        if (find_record(number, r) == 1 && r.record_number != number) std::abort();
    }
    return 0;
}
