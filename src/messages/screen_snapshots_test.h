// Test support for dialogs: a backend that passes everything to the
// fixture's headless backend and keeps a copy of the video memory each time
// the program waits (for a key or in a delay), i.e. what the user sees.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "testing/headless_fixture.h"

class SnapshotBackend final : public Backend {
public:
    explicit SnapshotBackend(HeadlessBackend& inner) : inner_(inner) {}

    void present(const VideoMemory& vm) override { inner_.present(vm); }
    int read_key(int timeout_ms) override {
        shots.push_back(video);
        return inner_.read_key(timeout_ms);
    }
    bool key_waiting() override { return inner_.key_waiting(); }
    bool wait_for_key(int ms) override {
        shots.push_back(video);
        return inner_.wait_for_key(ms);
    }
    void tone(int frequency_hz, int duration_ms) override { inner_.tone(frequency_hz, duration_ms); }
    uint64_t now_ms() override { return inner_.now_ms(); }

    std::vector<VideoMemory> shots;

private:
    HeadlessBackend& inner_;
};

class DialogTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_backend(&snap);
    }

    // A screen full of different cells, so a restore that misses one shows.
    static void fill_pattern() {
        for (std::size_t i = 0; i < video.cells.size(); ++i)
            video.cells[i] = static_cast<uint16_t>(((i * 7 % 15 + 1) << 8) | ('!' + i % 90));
    }

    // Text of a row as the first snapshot shows it.
    std::string shown(int row, int from = 1, int to = screen_cols, std::size_t shot = 0) const {
        std::string s;
        for (int c = from; c <= to; ++c) s.push_back(static_cast<char>(snap.shots.at(shot).at(row, c) & 0xFF));
        return s;
    }
    // The cells of a row from col on, as many as `expected` has (compare with it).
    std::string shown_as(int row, int col, std::string_view expected, std::size_t shot = 0) const {
        return shown(row, col, col + static_cast<int>(expected.size()) - 1, shot);
    }
    int shown_char(int row, int col, std::size_t shot = 0) const { return snap.shots.at(shot).at(row, col) & 0xFF; }
    int shown_attr(int row, int col, std::size_t shot = 0) const { return snap.shots.at(shot).at(row, col) >> 8; }

    SnapshotBackend snap{keys};
};
