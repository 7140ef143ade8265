/*
 * Presents the tags of an open project and reports failed project operations. Tags become
 * fixed-column lines for scrolling_list, and the index it returns picks the tag from the same
 * list. Retrieving hands choosing and loading to retrieve_verified as one step, so that a new
 * attempt starts from the list. A failed load goes to project_failure_retry, and a true result
 * makes load_tag read again.
 */
#include "dialogs/project_dialogs.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "config/settings.h"
#include "dialogs/calc_file_dialogs.h"
#include "messages/file_errors.h"
#include "messages/messages.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "screen/scrolling_list.h"
#include "screen/screen.h"

namespace {

constexpr int err_bad_file = 17;

// Both lists stand in the middle of the screen, 15 lines at a time.
constexpr int list_rows = 15;
constexpr int pick_top = 4;
constexpr int pick_left = 18;
constexpr int pick_width = 40;    // tag (12), two blanks, service (26)
constexpr int table_top = 3;
constexpr int table_left = 5;
// 12 + 2 + 26 + 2 + 18 + 2 puts the CALC column at offset 62 and leaves 6 for it; the heading text
// is spaced to match.
constexpr int table_width = 68;   // tag, service, line (18), "CALC" column

std::string line_of(const char* format, const ProjectTagInfo& t) {
    char line[96];
    // Both formats get all four values: snprintf ignores arguments left over, so the two-column
    // pick line works too. The longest line is 62 + 3 = 65 characters, within the 96.
    std::snprintf(line, sizeof line, format, t.tag.c_str(), t.service.c_str(), t.line.c_str(),
                  t.calculated == 1 ? "YES" : "NO");
    return line;
}

// Loads a tag's stored blocks into the record; false after the message of
// why it could not be (the record then untouched).
bool load_tag(ProjectFile& project, const std::string& tag) {
    CalcFileBytes bytes{};
    for (;;) {
        const ProjectStatus s = project.load(tag, bytes);
        if (s == ProjectStatus::ok) break;
        // A missing tag is passed on as not_a_project to give ERROR #17; as not_found it would be
        // reported by errno instead.
        if (project_failure_retry(s == ProjectStatus::not_found ? ProjectStatus::not_a_project : s, project))
            continue;
        return false;
    }
    if (decode_calc_file(bytes, calc_record) == CalcFileStatus::ok) return true;
    show_error(err_bad_file);
    return false;
}

}  // namespace

std::optional<std::string> choose_project_tag(ProjectFile& project, std::string_view title) {
    const std::vector<ProjectTagInfo> tags = project.list();
    std::vector<std::string> lines;
    lines.reserve(tags.size());
    for (const ProjectTagInfo& t : tags) lines.push_back(line_of("%-12.12s  %-26.26s", t));
    ScrollingList look;
    look.top = pick_top;
    look.left = pick_left;
    look.rows = list_rows;
    look.width = pick_width;
    look.title = title;
    look.normal = settings.attr_menu;
    const int chosen = scrolling_list(look, lines);
    if (chosen < 0) return std::nullopt;
    // The lines were built in the order of tags, so the index fits both. The tag is returned whole
    // even where its line cut it at 12 characters.
    return tags[static_cast<std::size_t>(chosen)].tag;
}

void list_project_tags(ProjectFile& project) {
    std::vector<std::string> lines;
    for (const ProjectTagInfo& t : project.list()) lines.push_back(line_of("%-12.12s  %-26.26s  %-18.18s  %s", t));
    ScrollingList look;
    look.top = table_top;
    look.left = table_left;
    look.rows = list_rows;
    look.width = table_width;
    look.title = "PROJECT TAGS";
    look.heading = "TAG           SERVICE                     LINE                CALC";
    look.normal = settings.attr_menu;
    look.heading_attr = reverse_attr(settings.attr_menu);
    scrolling_list(look, lines);
}

int retrieve_project_calc(ProjectFile& project) {
    return retrieve_verified([&] {
        const auto tag = choose_project_tag(project, "RETRIEVE PROJECT CALC");
        if (!tag) return TagLoad::left;
        // load_tag has already shown its message when it returns false.
        return load_tag(project, *tag) ? TagLoad::loaded : TagLoad::failed;
    });
}

bool project_failure_retry(ProjectStatus status, const ProjectFile& project) {
    switch (status) {
        case ProjectStatus::ok:
            return false;
        case ProjectStatus::not_a_project:
            show_error(err_bad_file);
            return false;
        case ProjectStatus::not_regular:
        case ProjectStatus::newer_version:
            error_not_openable_project(project.refusal());
            return false;
        case ProjectStatus::busy:
            error_project_in_use(project.holder().empty() ? "which one, the system does not say" : project.holder());
            return false;
        case ProjectStatus::path_too_long:
            error_project_path_too_long(project.path_length(), project.path_room());
            return false;
        case ProjectStatus::not_found:
        case ProjectStatus::exists:
        case ProjectStatus::failed:
            break;
    }
    // not_found, exists and failed have no message of their own here, so errno decides. This is
    // the one path that can return true, and only when retry_device_error does.
    const int err = project.error_number();
    if (retry_device_error(err)) return true;
    report_file_error(err != 0 ? err : EACCES);  // a refusal without a cause: access denied
    return false;
}
