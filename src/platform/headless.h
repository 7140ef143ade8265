// Headless backend for tests: a scripted key queue and a virtual clock.
//
// Keys are queued before the code under test runs.  A queued `pause` marks a
// point where the user types nothing: waits see no key there and time passes;
// the marker is consumed by the first wait (or read) that reaches it, so keys
// after it are not "typed ahead" of a message.  Running out of keys in a
// blocking read throws HeadlessKeysExhausted, so a test fails instead of
// hanging.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"

struct HeadlessKeysExhausted : std::runtime_error {
    HeadlessKeysExhausted() : std::runtime_error("headless backend: no more queued keys") {}
};

class HeadlessBackend final : public Backend {
public:
    static constexpr int pause = -1;

    void push_key(int code) { keys_.push_back(code); }
    void push_keys(std::initializer_list<int> codes) { keys_.insert(keys_.end(), codes); }
    void push_text(std::string_view text) {
        for (unsigned char c : text) keys_.push_back(c);
    }
    std::size_t keys_left() const { return keys_.size(); }
    void clear_keys() { keys_.clear(); }

    // Tones sounded so far (frequency, duration).
    const std::vector<std::pair<int, int>>& tones() const { return tones_; }
    void clear_tones() { tones_.clear(); }
    int presents() const { return presents_; }

    void present(const VideoMemory&) override { ++presents_; }
    int read_key(int timeout_ms) override;
    bool key_waiting() override { return !keys_.empty() && keys_.front() != pause; }
    bool wait_for_key(int ms) override;
    void tone(int frequency_hz, int duration_ms) override {
        tones_.emplace_back(frequency_hz, duration_ms);
        clock_ += static_cast<uint64_t>(duration_ms);
    }
    uint64_t now_ms() override { return clock_; }
    void advance(uint64_t ms) { clock_ += ms; }

private:
    std::deque<int> keys_;
    std::vector<std::pair<int, int>> tones_;
    uint64_t clock_ = 0;
    int presents_ = 0;
};
