/*
 * Copies a whole project to CSV text and back. The export decodes each listed tag and appends its
 * row, or notes the tag as damaged. The import stores rows as import_csv delivers them, inside one
 * transaction that is kept or undone as a whole.
 */
#include "reports/project_transfer.h"

#include "record/calc_file.h"

ProjectExport export_project_csv(ProjectFile& project) {
    ProjectExport out;
    out.text = csv_header();
    for (const ProjectTagInfo& t : project.list()) {
        CalcFileBytes bytes{};
        CalcRecord rec{};
        if (project.load(t.tag, bytes) != ProjectStatus::ok || decode_calc_file(bytes, rec) != CalcFileStatus::ok) {
            out.damaged.push_back(t.tag);
            continue;
        }
        out.text += csv_row(rec);
    }
    return out;
}

ProjectImport import_project_csv(ProjectFile& project, std::string_view text) {
    ProjectImport result;
    ProjectStatus stored = ProjectStatus::ok;
    result.saved = project.in_transaction([&] {
        result.csv = import_csv(text, [&](const CalcRecord& rec) {
            stored = project.store(rec);
            // Returning false stops import_csv at the first failed store, and stored keeps the
            // reason.
            return stored == ProjectStatus::ok;
        });
        // Skipped rows do not count here, so the readable ones are still saved.
        return result.csv.status == CsvStatus::ok && stored == ProjectStatus::ok;
    });
    // A header that cannot be read rolls back an empty transaction: the
    // project is fine, the text is at fault.
    if (result.csv.status != CsvStatus::ok) result.saved = ProjectStatus::ok;
    else if (stored != ProjectStatus::ok) result.saved = stored;
    return result;
}
