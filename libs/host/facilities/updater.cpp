#include <base/log.h>
#include <base/scope_guard.h>
#include <host/facility.h>
#include <host/updater.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace host {
namespace {

constexpr base::Logger logger{"host::updater"};

/// Hands a message to one page's channel. A page that has closed drops it.
using Listener = std::function<void(Json message)>;

Json started(std::optional<std::size_t> length) {
    return {{"event", "Started"}, {"contentLength", or_null(length)}};
}
Json received(std::size_t length) {
    return {{"event", "Progress"}, {"chunkLength", length}};
}

/// One fetch of a package, which every request for the same version follows.
struct Download {
    std::string version;
    bool started = false;
    std::optional<std::size_t> length{};
    std::size_t received = 0;
    std::vector<Listener> listeners{};
    /// Set when the fetch has ended.
    std::optional<base::Result<>> outcome{};
};

/// What the pages have done so far. Its lock is never held across a fetch, so that a check
/// answers at once while a download runs. It is held while a message is handed to a page, which
/// only posts it, so that a request that joins a download gets every piece exactly once.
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

    /// Gets the package of `update` to `listener`: the one downloaded already, the one that is
    /// downloading, from where it stands, or a new download. One download runs at a time, and a
    /// package is replaced only by one that a later download has verified.
    base::Result<> download(const Updater& updater, const Update& update, Listener listener) {
        std::unique_lock lock(mutex_);
        if (downloaded_ && downloaded_version_ == update.version) {
            listener(started(downloaded_->size()));
            listener(received(downloaded_->size()));
            return {};
        }
        if (auto running = running_) {
            if (running->version != update.version)
                return base::error("the update to {} is downloading; try again once it has ended",
                                   running->version);
            if (running->started)
                listener(started(running->length));
            if (running->received > 0)
                listener(received(running->received));
            running->listeners.push_back(std::move(listener));
            ended_.wait(lock, [&] { return running->outcome.has_value(); });
            return *running->outcome;
        }

        auto download = running_ = std::make_shared<Download>(Download{.version = update.version});
        download->listeners.push_back(std::move(listener));
        lock.unlock();

        DownloadEvents events{
            .on_started =
                [&](std::optional<std::size_t> length) {
                    std::scoped_lock lock(mutex_);
                    download->started = true;
                    download->length = length;
                    for (const auto& each : download->listeners)
                        each(started(length));
                },
            .on_progress =
                [&](std::size_t length) {
                    std::scoped_lock lock(mutex_);
                    download->received += length;
                    for (const auto& each : download->listeners)
                        each(received(length));
                },
        };
        {
            std::optional<base::Result<Updater::Package>> fetched;
            // Also after an unexpected failure, so that the requests that joined it are answered.
            base::ScopeGuard end([&] { end_download(*download, std::move(fetched)); });
            fetched = updater.download(update, events);
        }
        return *download->outcome;
    }

private:
    void end_download(Download& download, std::optional<base::Result<Updater::Package>> fetched) {
        std::scoped_lock lock(mutex_);
        running_ = nullptr;
        download.listeners.clear();
        if (!fetched) {
            download.outcome = base::error("the download has ended unexpectedly");
        } else if (!*fetched) {
            download.outcome = tl::unexpected(fetched->error());
        } else {
            downloaded_ = std::make_shared<const Updater::Package>(std::move(**fetched));
            downloaded_version_ = download.version;
            download.outcome = base::Result<>();
        }
        ended_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::optional<Update> found_;
    std::shared_ptr<Download> running_;
    std::shared_ptr<const Updater::Package> downloaded_;
    std::string downloaded_version_;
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
    TRY(progress.download(updater, *found,
                          [send = call.send, channel](Json message) { send(channel, message); }));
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
