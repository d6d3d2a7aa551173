#include <host/updater.h>

#include "updater/fetch.h"
#include "updater/manifest.h"
#include "updater/signature.h"

#include <os/package.h>
#include <os/process.h>

namespace host {
namespace {

constexpr std::size_t largest_manifest = 1 << 20;
constexpr std::size_t largest_package = 256 << 20;

} // namespace

base::Result<Updater> Updater::updater_from_config(const Context& context) {
    if (context.updater.endpoint.empty() || context.updater.pubkey.empty())
        return base::error("this build has no update endpoint or no public key for updates");
    return Updater(context);
}

base::Result<std::optional<Update>> Updater::updater_check_remote() const {
    auto text = TRY(fetch(context_.updater.endpoint, user_agent(), largest_manifest));
    auto update = read_manifest(text, context_.version, os::package_target());
    if (!update)
        return base::error("cannot read the release manifest: {}", update.error().message);
    return update;
}

base::Result<Updater::Package> Updater::download(const Update& update,
                                                 const DownloadEvents& events) const {
    auto bytes = TRY(fetch(update.address, user_agent(), largest_package, events));
    if (auto verified = verify_signature(bytes, update.signature, context_.updater.pubkey);
        !verified)
        return base::error("the package's signature is not valid: {}", verified.error().message);
    return Package(std::move(bytes));
}

base::Result<> Updater::install(const Package& package, const std::filesystem::path& folder) const {
    std::error_code ignored; // Writing the package reports a folder that is of no use.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);

    auto path = folder / os::program_file_name(context_.product_name + "-setup");
    auto launched = os::launch_package(path, package.bytes_, context_.updater.installer_arguments);
    if (!launched)
        return base::error("cannot start the installer: {}", launched.error().message);
    return {};
}

} // namespace host
