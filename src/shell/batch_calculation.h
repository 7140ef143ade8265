// Batch calculation of a project: every tag through the calculation, each
// result saved back, and a data-check file "NAME.chk" beside the project
// that lists, tag by tag, the errors and warnings raised with their texts.
#pragma once

#include <functional>
#include <string>

#include "record/project_file.h"

struct BatchSummary {
    int tags = 0;
    int calculated = 0;
    int failed = 0;                 // tags the calculation refused or could not solve
    ProjectStatus saved = ProjectStatus::ok;  // saving the results back
    int save_errno = 0;             // the errno when they could not be saved (0 when none is known)
    std::string check_path;         // the data-check file
    int check_error = 0;            // 0, or the errno when it could not be written
};

// "3 tags: 2 calculated, 1 not calculated."
std::string batch_summary_line(const BatchSummary& summary);

// The data-check file of a project file: NAME.prj -> NAME.chk (".prj" in any
// case); a name without that extension gets ".chk" added: JOB.chk -> JOB.chk.chk.
std::string check_file_path(const std::string& project_path);

// Calculates every tag of the open project in tag order; the messages are
// written to the check file, not shown.  progress(i, n) is called before tag i of n (1-based).
// The results land in one transaction, so a crash or a full disk leaves the
// project as it was before the batch.  Each tag is calculated in a record of
// its own: the current record and its flags are not touched.
BatchSummary batch_calculate(ProjectFile& project, const std::function<void(int, int)>& progress = {});
