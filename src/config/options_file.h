// Settings kept outside the 1946-byte settings image, which stays byte for
// byte as it is: the file "quorvel.opt" beside the configuration file, one
// "key = value" line each.  Every setting added after the image was laid out
// lives here under a key of its own; lines with keys this program does not
// know are kept as they are when the file is written again.
#pragma once

#include <string>
#include <string_view>

// The value of a key as held in memory (the file is read on first use), or
// `fallback` when the file has no such key.
std::string option_value(std::string_view key, std::string_view fallback);
// Changes a key in memory (adding it when new); save_options writes it.
void set_option(std::string_view key, std::string_view value);
// Writes every key to the file (a temporary file renamed into place).
// Returns 0, or the errno of the failure; memory keeps the new values.
int save_options();
// Forgets what was read, so the next use reads the file again (after the
// configuration directory changed; tests).
void reload_options();

// The file: beside quorvel.ini (the current directory, or the shared
// configuration directory in a network installation).
std::string options_path();
