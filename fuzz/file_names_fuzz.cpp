// Fuzz target: any bytes a directory entry's name may hold are shown on the
// screen as CP437, one cell per character, never a NUL and never longer
// than the name; a shown list line keeps its width.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/directory_list.h"
#include "platform/text_encoding.h"
#include "screen/file_selection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string shown = utf8_to_cp437(name, '?');
    if (shown.size() > name.size() || shown.find('\0') != std::string::npos) std::abort();
    if (utf8_to_cp437(std::string_view(name.data(), name.size()), '?') != shown) std::abort();

    DirectoryEntry entry{std::string(name), size, static_cast<std::time_t>(size) * 86'400};
    if (file_list_line(entry).size() != 36) std::abort();
    return 0;
}
