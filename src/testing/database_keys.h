// Test support: the keys that choose a fluid in the properties browser.
#pragma once

#include <string>
#include <string_view>

#include "platform/headless.h"
#include "platform/keys.h"

// The start of a name, Enter to end the search key, Enter to take the first
// fluid listed.
inline void push_browse_by_name(HeadlessBackend& keys, std::string_view start) {
    keys.push_text(start);
    keys.push_keys({key_enter, key_enter});
}

// A record number: the list starts at that record, which Enter takes.
inline void push_browse_by_number(HeadlessBackend& keys, int number) {
    keys.push_text(std::to_string(number));
    keys.push_keys({key_enter, key_enter});
}
