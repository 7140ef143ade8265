// The about box of the Help pull-down.
#include "shell/about_box.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "config/settings.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "shell/commands.h"
#include "platform/program_title.h"

// Finds the key, skips the spaces after it and reads the digits: "MemAvailable:   2048 kB" gives
// 2048 * 1024 = 2097152. A missing or negative number gives -1, as a missing key does.
long mem_available_from_meminfo(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    const std::size_t at = meminfo.find(key);
    if (at == std::string_view::npos) return -1;
    std::string_view rest = meminfo.substr(at + key.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    long kib = 0;
    // from_chars does not skip leading blanks, hence the loop above; it stops at the first
    // character that is not a digit, so the unit after the number does no harm.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kib);
    if (ec != std::errc() || kib < 0) return -1;
    return kib * 1024;
}

// Falls through to sysconf when the file cannot be opened or its text gives -1.
long available_memory() {
    std::ifstream in("/proc/meminfo");
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        const long bytes = mem_available_from_meminfo(text.str());
        if (bytes >= 0) return bytes;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 for a value it cannot tell, so both have to be positive before they are
    // multiplied; otherwise the result is 0.
    return pages > 0 && page_size > 0 ? pages * page_size : 0;
}

void about_box() {
    const int attr = settings.attr_alert;
    Window w;
    window_dn(1, w, 5, 10, 21, 71, attr, true);
    const auto centred = [attr](int row, std::string_view text) {
        // The precision passes the length along, because a string_view need not end with a null.
        print_centered(row, attr, "%.*s", static_cast<int>(text.size()), text.data());
    };
    centred(7, maker_name);
    centred(9, product_name);
    centred(10, program_title);
    centred(11, program_subtitle);
    print_at(18, 12, attr, "DOS Memory available = %6ld bytes", available_memory());
    print_at(20, 58, settings.attr_menu, "%s", "< OK >");
    get_key();
    window_up(w);
}

void about_command(MenuBar&) { about_box(); }
