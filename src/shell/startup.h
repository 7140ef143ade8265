// Start-up and shutdown of the program around the main loop.
#pragma once

// The whole program: --help and --version answered at once, a script
// command run without a terminal; otherwise the terminal taken over, start-up, the main loop until the exit is confirmed,
// shutdown, the terminal given back.  Returns the exit status.
int quorvel_main(int argc, const char* const* argv);

// Start-up up to the main screen with the idle menu bar, on whatever backend
// is installed.
void startup();
// The title screen: the background pattern, the title box, the maker's name
// typed one character at a time, a pause; every pause ends early on a key,
// which is consumed.
void show_title_screen();
// Clears the screen and gives the normal cursor back.
void shutdown();
