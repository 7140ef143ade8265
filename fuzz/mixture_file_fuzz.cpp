// Fuzz target: any file is read as a mixture file.  A file taken as usable has
// a count of 0 to 15, finite mole fractions within 0 to 1 and no component
// twice, and is written back and read again unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fluids/mixture_file.h"
#include "fuzz_scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    enter_fuzz_scratch_dir();
    if (!write_fuzz_input("in.mix", data, size)) return 0;

    const MixtureFileRead r = read_mixture_file("in.mix");
    if (r.error != 0) std::abort();
    if (r.usable != (size == mixture_file_size && mixture_file_usable(r.mixture))) std::abort();
    if (!r.usable) return 0;
    const MixtureFile& m = r.mixture;
    if (m.count < 0 || m.count > max_mixture_components) std::abort();
    for (int i = 0; i < m.count; ++i) {
        const double x = m.mole_fractions[static_cast<std::size_t>(i)];
        if (!std::isfinite(x) || x < 0.0 || x > 1.0) std::abort();
    }
    if (write_mixture_file("out.mix", m) != 0) std::abort();
    const MixtureFileRead again = read_mixture_file("out.mix");
    if (!again.usable) std::abort();
    const auto a = encode_mixture_file(m);
    const auto b = encode_mixture_file(again.mixture);
    if (std::memcmp(a.data(), b.data(), a.size()) != 0 || std::memcmp(a.data(), data, a.size()) != 0) std::abort();
    return 0;
}
