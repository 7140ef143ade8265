// Test support: the small fixture files kept in tests/fixtures.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// The path of a fixture ("csv/repeated_tag.csv").
inline std::string fixture_path(std::string_view name) { return std::string(QUORVEL_FIXTURE_DIR) + "/" + std::string(name); }

// Its bytes as text.
inline std::string fixture_text(std::string_view name) {
    std::ifstream f(fixture_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
