// Test support: a print destination that keeps the report's bytes, so a
// report can be checked without a printer or a file.
#pragma once

#include <string>
#include <string_view>

#include "reports/print_stream.h"

class PrintCapture final : public PrintStream {
public:
    explicit PrintCapture(bool control_strings = false) : PrintStream(control_strings) {}
    void put(std::string_view b) override { bytes.append(b); }
    void deliver() override { ++deliveries; }

    std::string bytes;   // CP437, exactly as written
    int deliveries = 0;
};
