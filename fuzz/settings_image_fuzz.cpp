// Fuzz target: any configuration file of the right size is loaded as the
// settings image; the values read must be safe for every display conversion,
// and the image must survive another write and read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_scratch_dir.h"
#include "config/config_files.h"
#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const InFuzzScratchDir in_scratch;
    settings_defaults();
    record_new_defaults();
    if (!write_fuzz_input("quorvel.ini", data, size)) return 0;
    if (load_configuration_file().outcome != FileReadResult::read) return 0;

    // Every conversion the screens make with the loaded tables.
    for (int q = 0; q < unit_quantities; ++q) {
        volatile double shown = to_display(q, 1.0);
        volatile double back = from_display(q, 1.0);
        (void)shown;
        (void)back;
        std::string label = unit_label(q);
        if (label.size() > 9) std::abort();
    }
    volatile double p = pressure_to_display(14.696) + temp_to_display(519.67);
    (void)p;
    if (std::strlen(temp_label()) > 6) std::abort();
    update_dp_ref_factor();

    // Written back and read again, the image is the same.
    uint8_t first[settings_image_size];
    encode_settings(settings, first);
    if (save_configuration_file() != 0) return 0;
    if (load_configuration_file().outcome != FileReadResult::read) std::abort();
    uint8_t second[settings_image_size];
    encode_settings(settings, second);
    if (std::memcmp(first, second, sizeof first) != 0) std::abort();
    return 0;
}
