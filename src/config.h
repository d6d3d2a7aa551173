#pragma once

#include <host/app.h>

// The records that "config.json" keeps as JSON text, for the native side and the pages alike. A
// record that is missing or cannot be read is its defaults. Any thread.
namespace config {

struct MagnifierConfig {
    /// The lens's radius in physical pixels.
    double size = 150;
    double scale = 2;
    bool wheel_shortcuts = true;

    static MagnifierConfig from_text(std::string_view text);
    std::string to_text() const;
    bool operator==(const MagnifierConfig&) const = default;
};

struct SpotlightConfig {
    /// The circle's radius in physical pixels.
    float size = 200;
    /// The veil's darkness in percent.
    float opacity = 50;
    bool middle_button_invoke = true;
    bool wheel_shortcuts = true;

    static SpotlightConfig from_text(std::string_view text);
    std::string to_text() const;
    bool operator==(const SpotlightConfig&) const = default;
};

struct HotkeyConflictConfig {
    bool ignore = false;

    static HotkeyConflictConfig from_text(std::string_view text);
};

std::string debug_text(const MagnifierConfig& record);

host::Store& store(host::App& app);

/// Writes `key` and saves at once; the UI thread does not wait for the disk. A failure is logged.
void write_and_save(host::App& app, const std::string& key, host::Json value);

MagnifierConfig get_magnifier_config(host::App& app);
void set_magnifier_config(host::App& app, const MagnifierConfig& record);
SpotlightConfig get_spotlight_config(host::App& app);
void set_spotlight_config(host::App& app, const SpotlightConfig& record);
HotkeyConflictConfig get_hotkey_conflict_config(host::App& app);

/// Gives the spotlight its stored values. True on the program's first start, and on no later one.
bool init_config(host::App& app);

} // namespace config
