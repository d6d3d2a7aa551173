#pragma once

#include <host/json.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace host {

enum class Save { Automatically, Explicitly };

/// One JSON object in one file, shared by the native side and every page. Any thread.
class Store {
public:
    using Entries = Json::object_t;
    /// Hears of each change; the value is null for a key that was removed.
    using ChangeHandler = std::function<void(const std::string& key, const Json& value, Save)>;

    /// Holds `defaults` overlaid by the file's entries. A file that cannot be read is kept beside
    /// under another name.
    Store(std::filesystem::path file, Entries defaults, ChangeHandler on_change);

    std::optional<Json> read(const std::string& key) const;
    bool has(const std::string& key) const { return read(key).has_value(); }
    Entries entries() const;

    /// `fallback` for a missing key, and for a value that is no `T`.
    template <typename T>
    T read_or(const std::string& key, T fallback) const {
        auto value = read(key);
        return value ? read_json<T>(*value).value_or(fallback) : fallback;
    }

    void write(const std::string& key, Json value, Save save = Save::Automatically);
    void remove(const std::string& key, Save save = Save::Automatically);
    /// Back to exactly the default entries.
    void reset();

    /// Takes the values that the file holds now, except where ours are not saved yet.
    void reload();
    /// Replaces the file as a whole. After a failure the values stay, and count as not saved.
    base::Result<> save();
    /// Saves if anything has changed, and logs a failure.
    void save_changes();

private:
    void change(const std::string& key, std::optional<Json> value, Save save);
    base::Result<> keep_unreadable_file();

    const std::filesystem::path file_;
    const Entries defaults_;
    const ChangeHandler on_change_;

    /// Taken before `mutex_`, so that readers never wait for the disk.
    std::mutex file_mutex_;
    bool file_is_unreadable_ = false;

    mutable std::mutex mutex_;
    Entries entries_;
    /// For each key that is not saved yet, the number of its last change.
    std::map<std::string, std::uint64_t> unsaved_;
    std::uint64_t changes_ = 0;
};

/// The open stores of one folder, and their automatic saving. Any thread.
class Stores {
public:
    using ChangeHandler =
        std::function<void(const std::string& name, const std::string& key, const Json& value)>;

    explicit Stores(std::filesystem::path folder, ChangeHandler on_change = {});
    /// Saves first what is waiting to be saved automatically.
    ~Stores();

    /// `defaults` count only when this call is the first to open the file.
    Store& open(const std::string& name, Store::Entries defaults = {});
    void save_changes();

private:
    using Clock = std::chrono::steady_clock;

    void schedule_save(const std::string& name);
    void save_when_due();

    const std::filesystem::path folder_;
    const ChangeHandler on_change_;

    std::mutex mutex_;
    std::map<std::string, Store> stores_;
    std::map<Store*, Clock::time_point> due_;
    // A plain condition variable and a flag under `mutex_`: a wait that a stop token ends can hang
    // for ever in the token's callback where the standard library has no futex, as on Windows.
    std::condition_variable scheduled_;
    bool stopping_ = false;
    std::thread saver_;
};

} // namespace host
