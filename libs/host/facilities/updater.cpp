#include <base/log.h>
#include <host/facility.h>
#include <host/updater.h>

namespace host {
namespace {

constexpr base::Logger logger{"host::updater"};

/// What the pages have done so far. The mutex is held for each whole operation.
struct Progress {
    std::mutex mutex;
    std::optional<Update> found;
    std::optional<Updater::Package> downloaded;
};

base::Result<Json> check(Call& call, const Updater& updater, Progress& progress) {
    progress.found = TRY(updater.updater_check_remote());
    if (!progress.found)
        return Json();
    return Json{{"version", progress.found->version},
                {"currentVersion", call.app.context().version},
                {"body", or_null(progress.found->notes)},
                {"date", or_null(progress.found->date)}};
}

base::Result<Json> download(Call& call, const Updater& updater, Progress& progress,
                            unsigned channel) {
    if (!progress.found)
        return base::error("there is no update to download");
    progress.downloaded.reset();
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
    progress.downloaded = TRY(updater.download(*progress.found, events));
    call.send(channel, {{"event", "Finished"}});
    return Json();
}

base::Result<Json> install(Call& call, const Updater& updater, Progress& progress) {
    if (!progress.downloaded)
        return base::error("no update has been downloaded");
    TRY(updater.install(*progress.downloaded, call.app.folders().local_data / "update"));
    call.app.app_exit(0);
    return Json();
}

template <auto operation, typename... Arguments>
base::Result<Json> logged(Call& call, Arguments... arguments) {
    auto& progress = call.app.manage<Progress>();
    std::scoped_lock lock(progress.mutex);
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
