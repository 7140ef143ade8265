// Comma-separated text read row by row (RFC 4180), from any source of bytes,
// without holding more than one row: a file of any size is read in the
// memory of its longest row, and no row is held longer than its limits.
//
// A field is quoted ("...", a quote inside doubled) or plain; a plain field
// holds no quote.  Rows end with CR LF, LF or CR; a line break inside a
// quoted field belongs to the field.  Lines with nothing on them are no rows.
// A row that breaks a rule is read to its end all the same and comes back
// with its fault, so the rows after it are read as they should be.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Fills buf with at most n bytes and returns how many; 0 at the end of the
// text; -1 with errno set when the text cannot be read.
using CsvSource = std::function<long(char* buf, std::size_t n)>;

enum class CsvFault {
    none,
    too_many_fields,       // more fields than the reader keeps
    field_too_long,        // a field longer than the reader keeps
    quote_in_plain_field,  // a quote inside a field that is not quoted
    text_after_quote,      // something other than a comma or a line end after a closing quote
    open_quote,            // a quoted field the text ends in
};

class CsvReader {
public:
    // Fields of at most max_field_bytes bytes; longer ones are cut and fault the row.
    explicit CsvReader(CsvSource source, std::size_t max_field_bytes = 4096);

    // The next row into fields (at most max_fields of them kept; more fault
    // the row, whose field count is still counted).  False at the end of the
    // text or when it could not be read (error() then tells).
    bool next(std::vector<std::string>& fields, std::size_t max_fields);

    CsvFault fault() const { return fault_; }
    // The field (0-based) of the row's fault.
    std::size_t fault_field() const { return fault_field_; }
    // How many fields the row had, kept or not.
    std::size_t field_count() const { return field_count_; }
    // The line of the text (1-based) on which the row began.
    long line() const { return row_line_; }
    // 0, or the errno of a read that failed.
    int error() const { return error_; }

private:
    // The next byte, or -1 at the end of the text (or on an error).
    int get() {
        if (pos_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_++]);
    }
    bool refill();
    void add(std::string* field, char c);
    void set_fault(CsvFault f);

    CsvSource source_;
    std::size_t max_field_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool at_end_ = false;
    int error_ = 0;
    long line_ = 1;
    long row_line_ = 1;
    std::size_t field_count_ = 0;
    std::size_t field_bytes_ = 0;
    CsvFault fault_ = CsvFault::none;
    std::size_t fault_field_ = 0;
};

// A source over text held in memory.
CsvSource csv_text_source(std::string_view text);
// A source over an open file descriptor (not closed by it).
CsvSource csv_descriptor_source(int fd);
