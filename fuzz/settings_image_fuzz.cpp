// Fuzz target: any configuration file of the right size is loaded as the
// settings image; the values read must be safe for every display conversion,
// and the image must survive another write and read unchanged.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "config/config_files.h"
#include "config/settings.h"
#include "config/units.h"
#include "record/calc_record.h"

namespace {

// The files of one input are written in a scratch directory of the
// temporary folder ($TMPDIR, else /tmp), made the current directory only
// while the input runs: libFuzzer keeps its own relative paths (a corpus
// given as "corpus") between inputs.  The directory is removed at exit.
class Scratch {
public:
    Scratch() {
        home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quorvel-fuzz-XXXXXX";
        if (home_ < 0 || ::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void enter() const {
        if (::chdir(dir_.c_str()) != 0) std::abort();
    }
    void leave() const {
        if (::fchdir(home_) != 0) std::abort();
    }

private:
    int home_ = -1;
    std::string dir_;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// The scratch directory while one input runs, the home directory again on
// every way out.
struct InScratch {
    InScratch() { scratch().enter(); }
    ~InScratch() { scratch().leave(); }
};

// One input: loaded as the configuration file, converted with, written back.
int run_one(const uint8_t* data, std::size_t size) {
    settings_defaults();
    record_new_defaults();
    FILE* f = std::fopen("quorvel.ini", "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    InScratch in_scratch;
    return run_one(data, size);
}
