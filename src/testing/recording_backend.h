// Test support: a backend that forwards to the headless one and keeps every
// screen presented, so a test can look at windows that are closed again
// before the code under test returns.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"

class RecordingBackend final : public Backend {
public:
    explicit RecordingBackend(HeadlessBackend& inner) : inner_(inner) {}
    std::vector<VideoMemory> frames;

    void present(const VideoMemory& vm) override {
        frames.push_back(vm);
        inner_.present(vm);
    }
    int read_key(int timeout_ms) override { return inner_.read_key(timeout_ms); }
    bool key_waiting() override { return inner_.key_waiting(); }
    bool wait_for_key(int ms) override { return inner_.wait_for_key(ms); }
    void tone(int frequency_hz, int duration_ms) override { inner_.tone(frequency_hz, duration_ms); }
    uint64_t now_ms() override { return inner_.now_ms(); }

private:
    HeadlessBackend& inner_;
};

// `length` characters of a presented screen from (row, col).
inline std::string frame_text(const VideoMemory& vm, int row, int col, std::size_t length) {
    std::string s;
    for (std::size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(vm.at(row, col + static_cast<int>(i)) & 0xFF));
    return s;
}

// The first presented frame that shows the text at (row, col), or nullptr.
inline const VideoMemory* frame_showing(const std::vector<VideoMemory>& frames, int row, int col,
                                        const std::string& text) {
    for (const VideoMemory& vm : frames) {
        if (frame_text(vm, row, col, text.size()) == text) return &vm;
    }
    return nullptr;
}

// The first presented frame whose row holds the text anywhere, or nullptr.
inline const VideoMemory* frame_row_showing(const std::vector<VideoMemory>& frames, int row, const std::string& text) {
    for (const VideoMemory& vm : frames) {
        if (frame_text(vm, row, 1, 80).find(text) != std::string::npos) return &vm;
    }
    return nullptr;
}
