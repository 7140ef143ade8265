// A whole project as comma-separated text and back: the export of every tag
// in tag order, and the import of such text into a project in one
// transaction.  The menu commands and the command line share them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/project_file.h"
#include "reports/project_csv.h"

struct ProjectExport {
    std::string text;                  // the header and one row per tag
    std::vector<std::string> damaged;  // tags whose stored blocks could not be read (left out)
};

// Every tag of the open project as CSV in the current units.
ProjectExport export_project_csv(ProjectFile& project);

struct ProjectImport {
    CsvImport csv;                             // what the text gave: header status, counts, skipped tags
    ProjectStatus saved = ProjectStatus::ok;   // storing the accepted rows
};

// Stores every row of the text that reads whole into the open project (a
// tag already there is replaced), all in one transaction: when the header
// cannot be read or a store fails, nothing is changed.
ProjectImport import_project_csv(ProjectFile& project, std::string_view text);
