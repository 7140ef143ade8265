// Text in the program's character set (code page 437) to and from the UTF-8
// of files and names on this system.
#pragma once

#include <string>
#include <string_view>

// CP437 bytes as UTF-8 text, each byte the character the PC showed for it
// (the form characters as box-drawing characters, 0x01-0x1F as the PC
// glyphs); the line feed stays a line break.
std::string cp437_to_utf8(std::string_view cp437);

// UTF-8 text as CP437 bytes: a character CP437 has becomes its code; one it
// lacks, a control character and every byte of a malformed sequence become
// `unknown`.  One byte per character, so the result's length counts the
// characters.
std::string utf8_to_cp437(std::string_view utf8, char unknown);
