#include "config.h"

#include "window/spotlight.h"

namespace config {
namespace {

using host::Field;
using enum host::Presence;

template <typename Record, typename... Values>
Record parse(std::string_view text, Field<Record, Values>... fields) {
    auto value = host::parse_json(text);
    return host::read_record(value, "record", fields...).value_or(Record{});
}

template <typename Record>
Record get(host::App& app, const std::string& key) {
    return Record::from_text(store(app).read_or<std::string>(key, ""));
}

} // namespace

MagnifierConfig MagnifierConfig::from_text(std::string_view text) {
    return parse(text, Field{"size", &MagnifierConfig::size},
                 Field{"scale", &MagnifierConfig::scale},
                 Field{"wheelShortcuts", &MagnifierConfig::wheel_shortcuts, Defaulted});
}

std::string MagnifierConfig::to_text() const {
    return fmt::format(R"({{"size":{},"scale":{},"wheelShortcuts":{}}})", base::debug_text(size),
                       base::debug_text(scale), wheel_shortcuts);
}

std::string debug_text(const MagnifierConfig& record) {
    return fmt::format("MagnifierConfig {{ size: {}, scale: {}, wheel_shortcuts: {} }}",
                       base::debug_text(record.size), base::debug_text(record.scale),
                       record.wheel_shortcuts);
}

SpotlightConfig SpotlightConfig::from_text(std::string_view text) {
    return parse(text, Field{"size", &SpotlightConfig::size},
                 Field{"opacity", &SpotlightConfig::opacity},
                 Field{"middleButtonInvoke", &SpotlightConfig::middle_button_invoke, Defaulted},
                 Field{"wheelShortcuts", &SpotlightConfig::wheel_shortcuts, Defaulted});
}

std::string SpotlightConfig::to_text() const {
    return fmt::format(R"({{"size":{},"opacity":{},"middleButtonInvoke":{},"wheelShortcuts":{}}})",
                       base::debug_text(size), base::debug_text(opacity), middle_button_invoke,
                       wheel_shortcuts);
}

HotkeyConflictConfig HotkeyConflictConfig::from_text(std::string_view text) {
    return parse(text, Field{"ignore", &HotkeyConflictConfig::ignore});
}

host::Store& store(host::App& app) {
    return app.store_open("config.json");
}

void write_and_save(host::App& app, const std::string& key, host::Json value) {
    store(app).write(key, std::move(value), host::Save::Explicitly);
    if (os::is_ui_thread())
        app.async_spawn_ordered([&app] { store(app).save_changes(); });
    else
        store(app).save_changes();
}

MagnifierConfig get_magnifier_config(host::App& app) {
    return get<MagnifierConfig>(app, "magnifier");
}

void set_magnifier_config(host::App& app, const MagnifierConfig& record) {
    write_and_save(app, "magnifier", record.to_text());
}

SpotlightConfig get_spotlight_config(host::App& app) {
    return get<SpotlightConfig>(app, "spotlight");
}

void set_spotlight_config(host::App& app, const SpotlightConfig& record) {
    write_and_save(app, "spotlight", record.to_text());
}

HotkeyConflictConfig get_hotkey_conflict_config(host::App& app) {
    return get<HotkeyConflictConfig>(app, "hotkey_conflict");
}

bool init_config(host::App& app) {
    auto record = get_spotlight_config(app);
    auto& spotlight = app.state<spotlight::State>();
    spotlight.size = record.size;
    spotlight.opacity = record.opacity;

    if (store(app).has("is_first_start"))
        return false;
    write_and_save(app, "is_first_start", false);
    return true;
}

} // namespace config
