/*
 * Runs the stores against real files in a fresh temporary folder, often rewriting a file behind
 * the store's back to see which side wins. Most tests write with Save::Explicitly, which keeps the
 * saver thread out, so the file changes only when the test says so.
 */
#include <host/store.h>

#include <base/file.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace host {
namespace {

namespace fs = std::filesystem;

/// Removed only after the stores that it holds, since their saver may still be writing into it.
struct TemporaryFolder {
    TemporaryFolder() { fs::create_directories(path); }
    ~TemporaryFolder() { fs::remove_all(path); }

    const fs::path path = fs::temp_directory_path() /
                          base::path_from_utf8(fmt::format("store-鼠-{}", std::random_device()()));
};

class StoreTest : public testing::Test {
protected:
    void put(const char* name, std::string_view text) { std::ofstream(folder / name) << text; }
    std::string text_of(const char* name) { return base::read_file(folder / name).value_or(""); }
    // A missing or half-written file gives a discarded value instead of an exception, which the
    // polling in the last test relies on.
    Json saved() { return Json::parse(text_of("a.json"), nullptr, false); }

    // Has to come first: the two members below are initialised from it.
    TemporaryFolder temporary;
    const fs::path& folder = temporary.path;
    Stores stores{folder};
};

TEST_F(StoreTest, TheFileOverlaysTheDefaultsAndResetBringsThemBack) {
    put("a.json", R"({"kept": null, "extra": "text"})");
    auto& store = stores.open("a.json", {{"kept", 1}, {"added", 2}});
    // The null in the file counts as a value and hides the default 1.
    EXPECT_EQ(Json(store.entries()), R"({"kept": null, "extra": "text", "added": 2})"_json);
    // The entry exists but is text, so the fallback is returned.
    EXPECT_EQ(store.read_or("extra", 7.0), 7.0);

    store.reset();
    ASSERT_TRUE(store.save());
    EXPECT_EQ(saved(), R"({"kept": 1, "added": 2})"_json);
}

TEST_F(StoreTest, EveryDamagedFileIsKeptBeside) {
    put("a.json", R"({"cut": )");
    auto& store = stores.open("a.json");
    store.write("key", 1, Save::Explicitly);
    ASSERT_TRUE(store.save());

    // Valid JSON but no object, so it is treated as damaged as well.
    put("a.json", "[]");
    store.reload();
    // The reload has marked the values in memory as unsaved, so there is something to write
    // although no key was changed since the last save.
    stores.save_changes();

    EXPECT_EQ(text_of("a.json.damaged"), R"({"cut": )");
    EXPECT_EQ(text_of("a.json.damaged-2"), "[]");
    EXPECT_EQ(saved(), R"({"key": 1})"_json);
}

TEST_F(StoreTest, AReloadKeepsWhatIsNotSavedYet) {
    put("a.json", R"({"set": 1, "removed": 1, "other": 1})");
    auto& store = stores.open("a.json");
    store.write("set", 2, Save::Explicitly);
    store.remove("removed", Save::Explicitly);
    put("a.json", R"({"set": 1, "removed": 1, "other": 3})");
    store.reload();
    // The unsaved 2 and the unsaved removal hold, while the untouched key takes the file's 3.
    EXPECT_EQ(Json(store.entries()), R"({"set": 2, "other": 3})"_json);

    ASSERT_TRUE(store.save());
    // After the save nothing is pending, so now the file's value wins.
    put("a.json", R"({"set": 4})");
    store.reload();
    EXPECT_EQ(store.read("set"), Json(4));
}

TEST_F(StoreTest, AFailedSaveIsReportedAndMadeUpFor) {
    // With a plain file in its place, the folder can be neither created nor written to.
    put("blocked", "a file where the folder should be");
    Stores blocked(folder / "blocked");
    auto& store = blocked.open("a.json");
    store.write("key", 1, Save::Explicitly);
    EXPECT_FALSE(store.save());

    fs::remove(folder / "blocked");
    // Works only because the failed save left the key marked as unsaved.
    blocked.save_changes();
    EXPECT_EQ(Json::parse(text_of("blocked/a.json")), R"({"key": 1})"_json);
}

TEST_F(StoreTest, WhatWaitsToBeSavedIsSavedOnClosing) {
    {
        Stores closing(folder / "closing");
        // Schedules a save 100 ms ahead; the destructor at the end of the scope does not wait for
        // that time but saves at once.
        closing.open("a.json").write("key", 1);
    }
    EXPECT_EQ(Json::parse(text_of("closing/a.json"), nullptr, false), R"({"key": 1})"_json);
}

TEST_F(StoreTest, AWriteIsSavedByItself) {
    stores.open("a.json").write("key", true);
    // Bounds the wait, so a save that never comes fails the test instead of hanging it.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (saved().is_discarded() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(saved(), R"({"key": true})"_json);
}

} // namespace
} // namespace host
