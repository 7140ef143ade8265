/*
 * Moves tags between a project and CSV text, or from one project to another, a record at a time
 * through callbacks. The export decodes each stored tag and appends its row. The import and the
 * copy store records inside a single transaction of the receiving project, and the result of the
 * transaction's body decides whether they stay. The import's header must be read before its rows.
 */
#include "reports/project_transfer.h"

#include "record/calc_file.h"

ProjectExport export_project_csv(ProjectFile& project) {
    ProjectExport out;
    out.text = csv_header();
    const CsvRowWriter rows;
    out.read = project.for_each_tag([&](const ProjectTagInfo& t, const CalcFileBytes* bytes) {
        CalcRecord rec{};
        // A tag without bytes or that does not decode is noted by name; returning true keeps the
        // pass going.
        if (bytes == nullptr || decode_calc_file(*bytes, rec) != CalcFileStatus::ok) {
            out.damaged.push_back(t.tag);
            return true;
        }
        out.text += rows.row(rec);
        ++out.exported;
        return true;
    });
    return out;
}

ProjectImport import_project_csv(ProjectFile& project, CsvImporter& importer, const CsvOnSkip& on_skip) {
    ProjectImport result;
    ProjectStatus stored = ProjectStatus::ok;
    if (importer.read_header() != CsvStatus::ok) {
        // The text is at fault; the project is untouched.
        result.csv = importer.read_rows([](const CalcRecord&) { return true; });
        return result;
    }
    result.saved = project.in_transaction([&] {
        result.csv = importer.read_rows(
            [&](const CalcRecord& rec) {
                // The accept callback can only say go on or stop, so the store's status is kept
                // outside it. A failed store ends the reading and then makes the body return
                // false.
                stored = project.store(rec);
                return stored == ProjectStatus::ok;
            },
            on_skip);
        return result.csv.status == CsvStatus::ok && stored == ProjectStatus::ok;
    });
    // A text that could not be read to its end rolls back: the project is
    // fine, the text is at fault.
    if (result.csv.status != CsvStatus::ok) result.saved = ProjectStatus::ok;
    return result;
}

ProjectImport import_project_csv(ProjectFile& project, std::string_view text) {
    CsvImporter importer(csv_text_source(text));
    return import_project_csv(project, importer);
}

ProjectStatus copy_project_tags(ProjectFile& from, ProjectFile& into) {
    ProjectStatus read = ProjectStatus::ok;
    ProjectStatus stored = ProjectStatus::ok;
    const ProjectStatus saved = into.in_transaction([&] {
        read = from.for_each_tag([&](const ProjectTagInfo& t, const CalcFileBytes* bytes) {
            CalcRecord rec{};
            // A tag that does not decode is passed over and does not fail the copy.
            if (bytes == nullptr || decode_calc_file(*bytes, rec) != CalcFileStatus::ok) return true;
            stored = into.store(rec, t.tag);
            return stored == ProjectStatus::ok;
        });
        return read == ProjectStatus::ok && stored == ProjectStatus::ok;
    });
    // A failed read also makes the body return false, so its own status is returned ahead of the
    // transaction's.
    if (read != ProjectStatus::ok) return read;
    return saved;
}
