#include <host/facility.h>

namespace host {
namespace {

/// A bare file name, so that no store lies outside the application data folder.
struct Name {
    std::string text;

    static base::Result<Name> from_value(const Json& value) {
        using namespace std::string_view_literals;
        auto text = TRY(read_json<std::string>(value));
        if (!text.ends_with(".json") || text.find_first_of("/\\:\0"sv) != std::string::npos)
            return base::error("not the name of a store file: {}", base::quoted(text));
        return Name{text};
    }
};

Save saving(std::optional<bool> auto_save) {
    return auto_save == false ? Save::Explicitly : Save::Automatically;
}

Json get(App& app, const Name& name, const std::string& key) {
    return app.store_open(name.text).read_or(key, Json());
}

void set(App& app, const Name& name, const std::string& key, Json value,
         std::optional<bool> auto_save) {
    app.store_open(name.text).write(key, std::move(value), saving(auto_save));
}

void remove_key(App& app, const Name& name, const std::string& key, std::optional<bool> auto_save) {
    app.store_open(name.text).remove(key, saving(auto_save));
}

base::Result<> save(App& app, const Name& name) {
    return app.store_open(name.text).save();
}

void reload(App& app, const Name& name) {
    app.store_open(name.text).reload();
}

} // namespace

Facility store_facility() {
    return {
        .name = "store",
        .operations =
            {
                command("get", get, "path", "key"),
                command("set", set, "path", "key", "value", "autoSave"),
                command("delete", remove_key, "path", "key", "autoSave"),
                command("save", save, "path"),
                command("reload", reload, "path"),
            },
        // A page that writes a key twice without waiting gets the second value.
        .thread = Facility::Thread::OrderedWorker,
    };
}

} // namespace host
