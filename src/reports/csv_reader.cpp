#include "reports/csv_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::size_t buffer_size = 64 * 1024;
constexpr int end_of_text = -1;

}  // namespace

CsvReader::CsvReader(CsvSource source, std::size_t max_field_bytes)
    : source_(std::move(source)), max_field_(max_field_bytes), buffer_(buffer_size) {}

bool CsvReader::refill() {
    if (at_end_) return false;
    for (;;) {
        const long n = source_(buffer_.data(), buffer_.size());
        if (n > 0) {
            pos_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno != 0 ? errno : EIO;
        at_end_ = true;
        return false;
    }
}

void CsvReader::set_fault(CsvFault f) {
    if (fault_ != CsvFault::none) return;  // the first fault of the row is the one told
    fault_ = f;
    fault_field_ = field_count_ == 0 ? 0 : field_count_ - 1;
}

void CsvReader::add(std::string* field, char c) {
    if (++field_bytes_ > max_field_) {
        set_fault(CsvFault::field_too_long);
        return;
    }
    if (field != nullptr) field->push_back(c);
}

bool CsvReader::next(std::vector<std::string>& fields, std::size_t max_fields) {
    fault_ = CsvFault::none;
    fault_field_ = 0;
    for (;;) {
        field_count_ = 0;
        std::size_t kept = 0;
        bool any = false;  // the row has something on it
        row_line_ = line_;
        std::string* field = nullptr;
        // A new field: kept while there is room for it.
        auto start_field = [&] {
            ++field_count_;
            field_bytes_ = 0;
            if (field_count_ > max_fields) {
                set_fault(CsvFault::too_many_fields);
                field = nullptr;
                return;
            }
            if (kept == fields.size()) fields.emplace_back();
            field = &fields[kept++];
            field->clear();
        };
        int c = get();
        if (c == end_of_text) {
            fields.resize(0);
            return false;
        }
        start_field();
        for (;;) {
            if (c == '"' && field_bytes_ == 0) {
                // A quoted field, to its closing quote.
                any = true;
                for (;;) {
                    c = get();
                    if (c == end_of_text) {
                        set_fault(CsvFault::open_quote);
                        break;
                    }
                    if (c == '"') {
                        c = get();
                        if (c != '"') break;  // the closing quote
                    } else if (c == '\n' || (c == '\r')) {
                        ++line_;
                        if (c == '\r') {
                            // CR LF inside a field is one line break, kept whole.
                            add(field, '\r');
                            c = get();
                            if (c == end_of_text) continue;
                            if (c != '\n') {
                                --pos_;  // read again as the field's next byte
                                continue;
                            }
                        }
                    }
                    add(field, static_cast<char>(c));
                }
                if (c != end_of_text && c != ',' && c != '\n' && c != '\r') {
                    // Text after the closing quote: taken into the field,
                    // the row faulted.
                    set_fault(CsvFault::text_after_quote);
                    while (c != end_of_text && c != ',' && c != '\n' && c != '\r') {
                        add(field, static_cast<char>(c));
                        c = get();
                    }
                }
            } else {
                // A plain field, to the next comma or line end.
                while (c != end_of_text && c != ',' && c != '\n' && c != '\r') {
                    any = true;
                    if (c == '"') set_fault(CsvFault::quote_in_plain_field);
                    // Runs of ordinary bytes go in at once.
                    const std::size_t from = pos_ - 1;
                    std::size_t to = pos_;
                    while (to < end_ && buffer_[to] != ',' && buffer_[to] != '\n' && buffer_[to] != '\r' &&
                           buffer_[to] != '"')
                        ++to;
                    const std::size_t n = to - from;
                    if (field_bytes_ + n > max_field_) {
                        for (std::size_t i = from; i < to; ++i) add(field, buffer_[i]);
                    } else {
                        field_bytes_ += n;
                        if (field != nullptr) field->append(buffer_.data() + from, n);
                    }
                    pos_ = to;
                    c = get();
                }
            }
            if (c == ',') {
                any = true;
                start_field();
                c = get();
                continue;
            }
            // The end of the row: a line end or the end of the text.
            if (c == '\r') {
                ++line_;
                // CR LF is one line end; a byte after a lone CR is read again.
                const int after = get();
                if (after != '\n' && after != end_of_text) --pos_;
            } else if (c == '\n') {
                ++line_;
            }
            break;
        }
        if (!any) {
            if (c == end_of_text) {
                fields.resize(0);
                return false;
            }
            fault_ = CsvFault::none;
            continue;  // an empty line is no row
        }
        fields.resize(kept);
        return true;
    }
}

CsvSource csv_text_source(std::string_view text) {
    auto rest = std::make_shared<std::string_view>(text);
    return [rest](char* buf, std::size_t n) -> long {
        const std::size_t k = std::min(n, rest->size());
        std::memcpy(buf, rest->data(), k);
        rest->remove_prefix(k);
        return static_cast<long>(k);
    };
}

CsvSource csv_descriptor_source(int fd) {
    return [fd](char* buf, std::size_t n) -> long { return static_cast<long>(::read(fd, buf, n)); };
}
