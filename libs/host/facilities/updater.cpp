#include <base/log.h>
#include <host/facility.h>
#include <host/updater.h>

#include <memory>
#include <mutex>

namespace host {
namespace {

constexpr base::Logger logger{"host::updater"};

/// What the pages have done so far. Its lock is held only to read or write it, never across a
/// fetch, so that a check answers at once while a download runs.
class Progress {
public:
    std::optional<Update> found() const {
        std::scoped_lock lock(mutex_);
        return found_;
    }
    void set_found(std::optional<Update> update) {
        std::scoped_lock lock(mutex_);
        found_ = std::move(update);
    }

    /// Shared, as a package may be large.
    std::shared_ptr<const Updater::Package> downloaded() const {
        std::scoped_lock lock(mutex_);
        return downloaded_;
    }
    void set_downloaded(std::shared_ptr<const Updater::Package> package) {
        std::scoped_lock lock(mutex_);
        downloaded_ = std::move(package);
    }

private:
    mutable std::mutex mutex_;
    std::optional<Update> found_;
    std::shared_ptr<const Updater::Package> downloaded_;
};

base::Result<Json> check(Call& call, const Updater& updater, Progress& progress) {
    auto found = TRY(updater.updater_check_remote());
    progress.set_found(found);
    if (!found)
        return Json();
    return Json{{"version", found->version},
                {"currentVersion", call.app.context().version},
                {"body", or_null(found->notes)},
                {"date", or_null(found->date)}};
}

base::Result<Json> download(Call& call, const Updater& updater, Progress& progress,
                            unsigned channel) {
    auto found = progress.found();
    if (!found)
        return base::error("there is no update to download");
    progress.set_downloaded(nullptr);
    DownloadEvents events{
        .on_started =
            [&](std::optional<std::size_t> length) {
                call.send(channel, {{"event", "Started"}, {"contentLength", or_null(length)}});
            },
        .on_progress =
            [&](std::size_t length) {
                call.send(channel, {{"event", "Progress"}, {"chunkLength", length}});
            },
    };
    progress.set_downloaded(
        std::make_shared<const Updater::Package>(TRY(updater.download(*found, events))));
    call.send(channel, {{"event", "Finished"}});
    return Json();
}

base::Result<Json> install(Call& call, const Updater& updater, Progress& progress) {
    auto downloaded = progress.downloaded();
    if (!downloaded)
        return base::error("no update has been downloaded");
    TRY(updater.install(*downloaded, call.app.folders().local_data / "update"));
    call.app.app_exit(0);
    return Json();
}

template <auto operation, typename... Arguments>
base::Result<Json> logged(Call& call, Arguments... arguments) {
    auto& progress = call.app.manage<Progress>();
    auto answer =
        Updater::updater_from_config(call.app.context()).and_then([&](const Updater& updater) {
            return operation(call, updater, progress, arguments...);
        });
    if (!answer)
        logger.error("{}", answer.error().message);
    return answer;
}

} // namespace

Facility updater_facility() {
    return {
        .name = "updater",
        .operations =
            {
                command("check", [](Call& call) { return logged<check>(call); }),
                command(
                    "download",
                    [](Call& call, unsigned channel) { return logged<download>(call, channel); },
                    "channel"),
                command("install", [](Call& call) { return logged<install>(call); }),
            },
    };
}

} // namespace host
