/*
 * Asks the user for file names and for leave to overwrite, and builds the names and paths
 * themselves. The two dialogs open a window, read keys until they have an answer, and close the
 * window before they return, so the screen below comes back. confirm_overwrite opens its dialog
 * only after stat has found something at the path.
 */
#include "screen/file_prompts.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

std::string out_file_name;

namespace {

constexpr int frame_single = 1;
constexpr int frame_double_vertical = 4;
constexpr int title_centred_without_tees = 6;

// A lower-case letter taken as upper case; every other key code as it is.
int upper(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

}  // namespace

int prompt_file_name(std::string& name, int attr) {
    Window w;
    window_dn(frame_single, w, 10, 26, 12, 55, attr, true);
    put_text("ENTER FILE NAME =", 11, 28, attr);
    // The extra byte stays zero, so a name of the full eight characters is still ended.
    char text[file_name_max + 1] = {};
    std::memcpy(text, name.data(), std::min<std::size_t>(name.size(), file_name_max));
    // Must be set for this call, because edit_text returns it to 0.
    input_mode = 1;
    int key = 0;
    edit_text(11, 46, reverse_attr(attr), key, text, file_name_max);
    name.assign(text, strnlen(text, file_name_max));
    window_up(w);
    return key == key_esc ? 0 : 1;
}

char ask_overwrite(std::string_view what_exists, std::string_view choices, int attr) {
    const bool with_append = choices == "OAC";
    Window w;
    window_dn(frame_double_vertical, w, 12, 23, 15, 58, attr, true);
    window_title(title_centred_without_tees, w, "CAUTION", attr);
    // Centred between the frame lines: "File exists!" stands at column 35.
    const int length = static_cast<int>(std::min<std::size_t>(what_exists.size(), 32));
    // The 11 characters of "Tag exists!" start at 41 - 5 = 36. The longest text, 32, fills columns
    // 25 to 56, inside the frame lines at 23 and 58.
    put_text(what_exists.substr(0, static_cast<std::size_t>(length)), 13, 41 - length / 2, attr);
    print_centered(14, attr, "%s", with_append ? "(O)verwrite, (A)ppend, (C)ancel?" : "(O)verwrite, (C)ancel?");
    char answer = 0;
    while (answer == 0) {
        const int key = upper(get_key());
        if (key == 'O' || key == 'C' || (key == 'A' && with_append)) answer = static_cast<char>(key);
    }
    window_up(w);
    return answer;
}

char confirm_overwrite(const std::string& path, std::string_view choices, int attr) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 'O';
    return ask_overwrite("File exists!", choices, attr);
}

int yes_no_key() {
    for (;;) {
        const int key = upper(get_key());
        if (key == 'Y') return 1;
        if (key == 'N') return 0;
    }
}

void cut_extension(std::string& name) {
    if (name.empty()) return;
    std::size_t cut = file_name_max;
    // The search starts at index 1, so ".profile" has no extension. In "ABCDEFGH.I" the point is
    // at 8, not below the limit, and the cut at eight applies.
    const std::size_t point = name.find('.', 1);
    if (point != std::string::npos && point < file_name_max) cut = point;
    if (name.size() > cut) name.resize(cut);
}

std::string build_data_path(std::string_view dir, std::string_view name, std::string_view ext) {
    std::string path = join_path(dir, name);
    if (!ext.empty()) {
        path.push_back('.');
        path.append(ext);
    }
    return path;
}
