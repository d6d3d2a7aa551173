/*
 * Keeps JSON objects in memory and writes them to their files, on request or shortly after an
 * automatic change. A change updates the entries, gets a number among the unsaved ones and is then
 * reported to Stores, whose saver thread writes the file later. Locks nest in one order: the mutex
 * of Stores, then a store's file_mutex_, then its mutex_.
 */
#include <host/store.h>

#include <base/failure.h>
#include <base/file.h>
#include <base/log.h>
#include <os/files.h>

#include <algorithm>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr base::Logger logger{"host::store"};
constexpr std::chrono::milliseconds auto_save_delay{100};

base::Result<Store::Entries> read_entries(const fs::path& file) {
    std::error_code ignored;
    // A missing file is no error: the store then starts from its defaults, and nothing is set
    // aside.
    if (fs::status(file, ignored).type() == fs::file_type::not_found)
        return Store::Entries{};
    auto parsed = parse_json(TRY(base::read_file(file)));
    if (!parsed.is_object())
        return base::error("{} holds no JSON object", base::to_utf8(file));
    return parsed.get<Store::Entries>();
}

fs::path unused_name_beside(const fs::path& file) {
    for (int number = 1;; ++number) {
        // For a.json the names run a.json.damaged, a.json.damaged-2, a.json.damaged-3, so files
        // kept earlier stay.
        auto name = fs::path(file) += number == 1 ? ".damaged" : fmt::format(".damaged-{}", number);
        if (std::error_code ignored; !fs::exists(name, ignored))
            return name;
    }
}

} // namespace

Store::Store(fs::path file, Entries defaults, ChangeHandler on_change)
    : file_(std::move(file)),
      defaults_(std::move(defaults)),
      on_change_(std::move(on_change)),
      entries_(defaults_) {
    reload();
}

std::optional<Json> Store::read(const std::string& key) const {
    std::scoped_lock lock(mutex_);
    auto entry = entries_.find(key);
    if (entry == entries_.end())
        return std::nullopt;
    // Copied under the lock, so later writes do not touch the caller's value.
    return std::optional<Json>(std::in_place, entry->second);
}

Store::Entries Store::entries() const {
    std::scoped_lock lock(mutex_);
    return entries_;
}

void Store::write(const std::string& key, Json value, Save save) {
    change(key, std::optional<Json>(std::in_place, std::move(value)), save);
}

void Store::remove(const std::string& key, Save save) {
    change(key, std::nullopt, save);
}

void Store::reset() {
    // Loops over a copy, since remove() changes the entries. Going through remove() and write()
    // makes the handler hear of each key and schedules a save.
    for (const auto& [key, value] : entries()) {
        if (!defaults_.contains(key))
            remove(key);
    }
    for (const auto& [key, value] : defaults_)
        write(key, value);
}

void Store::change(const std::string& key, std::optional<Json> value, Save save) {
    {
        std::scoped_lock lock(mutex_);
        if (value)
            entries_[key] = *value;
        else
            entries_.erase(key);
        // Removed keys get a number too; without it, reload() would bring them back from the file.
        unsaved_[key] = ++changes_;
    }
    // Called with the lock released: the handler made in Stores::open() takes the mutex of Stores,
    // which Stores::save_changes() holds while it waits for this one.
    on_change_(key, value.value_or(Json()), save);
}

void Store::reload() {
    // Held to the end, so that no save replaces the file between reading and merging.
    std::scoped_lock file_lock(file_mutex_);
    auto stored = read_entries(file_);
    if (!stored) {
        // Logs only the first failure until the file has been set aside or read again.
        if (!std::exchange(file_is_unreadable_, true))
            logger.error("{}", stored.error().message);
        // Should this fail, every save tries again and reports it.
        if (keep_unreadable_file()) {
            std::scoped_lock lock(mutex_);
            // With the file moved away, the values exist only in memory. Marking them all as
            // unsaved makes the next save_changes() write them.
            for (const auto& [key, value] : entries_)
                unsaved_[key] = ++changes_;
        }
        return;
    }

    file_is_unreadable_ = false;
    std::scoped_lock lock(mutex_);
    for (auto& [key, value] : *stored) {
        // An unsaved change wins over the file, and a key that the file lacks keeps its value.
        if (!unsaved_.contains(key))
            entries_[key] = std::move(value);
    }
}

base::Result<> Store::keep_unreadable_file() {
    auto beside = unused_name_beside(file_);
    std::error_code reason;
    fs::rename(file_, beside, reason);
    // A file that has vanished meanwhile leaves nothing to preserve, so saving may go on.
    if (reason && reason != std::errc::no_such_file_or_directory)
        return base::file_error("set aside", file_, reason);
    logger.warn("kept the unreadable file as {}", base::to_utf8(beside));
    file_is_unreadable_ = false;
    return {};
}

base::Result<> Store::save() {
    std::scoped_lock file_lock(file_mutex_);
    // Comes before the write, which would otherwise replace the unreadable content. If the move
    // fails, so does the save.
    if (file_is_unreadable_)
        TRY(keep_unreadable_file());

    std::unique_lock lock(mutex_);
    auto text = json_text(entries_, 2);
    // Taken under the same lock as the text, so it tells exactly which changes the text contains.
    auto saved_changes = changes_;
    lock.unlock();

    std::error_code ignored; // The write reports a folder that is still missing.
    fs::create_directories(file_.parent_path(), ignored);
    TRY(os::replace_file(file_, text));

    lock.lock();
    // A key changed during the write stays unsaved: with a text taken at change 5, a write
    // numbered 6 remains.
    std::erase_if(unsaved_, [&](const auto& entry) { return entry.second <= saved_changes; });
    return {};
}

void Store::save_changes() {
    // The lock ends with this statement, because save() has to take file_mutex_ first.
    if (std::scoped_lock lock(mutex_); unsaved_.empty())
        return;
    if (auto saved = save(); !saved)
        logger.error("failed to save {}: {}", base::to_utf8(file_.filename()),
                     saved.error().message);
}

// The thread uses the other members, so saver_ must stay the last one declared.
Stores::Stores(fs::path folder, ChangeHandler on_change)
    : folder_(std::move(folder)),
      on_change_(std::move(on_change)),
      saver_([this] { base::guarded([&] { save_when_due(); }); }) {}

Stores::~Stores() {
    {
        std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    scheduled_.notify_all();
    // The saver first works off what is due, and the stores must outlive it.
    saver_.join();
}

Store& Stores::open(const std::string& name, Store::Entries defaults) {
    auto on_change = [this, name](const std::string& key, const Json& value, Save save) {
        if (save == Save::Automatically)
            schedule_save(name);
        if (on_change_)
            on_change_(name, key, value);
    };
    auto file = folder_ / base::path_from_utf8(name);
    std::scoped_lock lock(mutex_);
    // Map nodes do not move, so the returned reference and the pointers in due_ stay valid. The
    // constructor reads the file under the lock but reports no change, so the handler does not
    // lock again.
    return stores_.try_emplace(name, file, std::move(defaults), on_change).first->second;
}

void Stores::save_changes() {
    std::scoped_lock lock(mutex_);
    for (auto& [name, store] : stores_)
        store.save_changes();
}

void Stores::schedule_save(const std::string& name) {
    std::scoped_lock lock(mutex_);
    // Overwrites an earlier time, so a burst of writes ends in one save.
    due_[&stores_.at(name)] = Clock::now() + auto_save_delay;
    scheduled_.notify_one();
}

void Stores::save_when_due() {
    std::unique_lock lock(mutex_);
    for (;;) {
        scheduled_.wait(lock, [this] { return stopping_ || !due_.empty(); });
        if (due_.empty())
            return;
        // Copies the pair, which is still needed after the entry is erased.
        auto [store, time] =
            *std::ranges::min_element(due_, {}, [](auto& due) { return due.second; });
        // A later write can only put a save off, so nothing falls due before `time`. Once the
        // stores are closing, what waits is saved at once.
        if (!stopping_ && Clock::now() < time) {
            scheduled_.wait_until(lock, time);
            continue;
        }
        // Erased before saving, so a write during the save schedules another one. The lock is
        // released because writers need it to report their changes.
        due_.erase(store);
        lock.unlock();
        store->save_changes();
        lock.lock();
    }
}

} // namespace host
