#include "shell/batch_calculation.h"

#include <cstdio>
#include <vector>

#include "messages/file_errors.h"
#include "messages/messages.h"
#include "platform/text_encoding.h"
#include "platform/files.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "shell/open_project.h"
#include "shell/sizing_driver.h"

namespace {

constexpr int warning_skipped = 23;  // "Sizing parameter has not been calculated ..."
constexpr int error_bad_record = 17;  // "Invalid or corrupted data file.  Cannot retrieve"

// A message of a tag in the check file: "    TITLE: text".
void add_message(std::string& out, const CalcMessage& m) {
    const MessageText t = message_text(m);
    out += "    " + t.title + ": " + t.text() + "\n";
}

// Returns what follows the last slash, or the whole path when it has none: "/jobs/A.prj" gives
// "A.prj".
std::string file_name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string batch_summary_line(const BatchSummary& summary) {
    char line[96];
    std::snprintf(line, sizeof line, "%d tags: %d calculated, %d not calculated.", summary.tags, summary.calculated,
                  summary.failed);
    return line;
}

// Only ".prj" gives way to ".chk": a project file of any other name (one a
// script names, "JOB.chk" among them) keeps its whole name, so the check
// file can never be written over the project itself.
std::string check_file_path(const std::string& project_path) { return project_name_of(project_path) + ".chk"; }

BatchSummary batch_calculate(ProjectFile& project, const std::function<void(int, int)>& progress) {
    BatchSummary summary;
    summary.check_path = check_file_path(project.path());
    const std::vector<ProjectTagInfo> tags = project.list();
    summary.tags = static_cast<int>(tags.size());

    std::string report = "PROJECT DATA CHECK: " + file_name_of(project.path()) + "\n\n";
    const CalcContext context = current_calc_context();
    summary.saved = project.in_transaction([&] {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            if (progress) progress(static_cast<int>(i) + 1, summary.tags);
            report += "TAG " + tags[i].tag + "  " + tags[i].service + "\n";
            // Each tag is calculated in a record of its own, which starts
            // with the working fields of the current one (today's date).
            CalcRecord tag = calc_record;
            CalcFileBytes bytes{};
            CalcOutcome outcome;
            if (project.load(tags[i].tag, bytes) == ProjectStatus::ok &&
                decode_calc_file(bytes, tag) == CalcFileStatus::ok) {
                outcome = calculate(tag, context);
                // Back into the row it came from, whatever tag its record holds.
                if (project.store(tag, tags[i].tag) != ProjectStatus::ok) return false;
            } else {
                outcome.messages.push_back(calc_error(error_bad_record));  // its stored blocks cannot be read
            }
            const bool solved = outcome.solved();
            if (solved) {
                ++summary.calculated;
            } else {
                ++summary.failed;
                outcome.messages.push_back(calc_warning(warning_skipped));
            }
            for (const CalcMessage& m : outcome.messages) add_message(report, m);
            if (solved) report += "    Calculated\n";
        }
        return true;
    });
    report += "\n" + batch_summary_line(summary) + "\n";
    if (summary.saved != ProjectStatus::ok) {
        summary.save_errno = project.error_number();
        report += "The results could not be saved: every tag of the project is as it was before.\n";
        if (summary.save_errno != 0) report += "    " + file_error_text(summary.save_errno) + "\n";
    }
    const std::string text = cp437_to_utf8(report);
    summary.check_error = replace_file(summary.check_path,
                                       {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return summary;
}
