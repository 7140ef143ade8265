// The project file the user has open: at most one at a time, from "Open
// project file" or "New project file" until "Close project file" (or the
// end of the program).  Its name stands on row 25 of the main screen.
#pragma once

#include <string>
#include <string_view>

#include "record/project_file.h"

extern ProjectFile project_file;
// The name of the open project as the user knows it ("PLANT1" for
// PLANT1.prj); "" when none is open.
extern std::string project_name;

// The project name of a file name: the name without its ".prj" (any case).
std::string project_name_of(std::string_view file_name);

// Closes the open project, if any.
void close_open_project();
