#pragma once

#include <host/context.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace host {

/// A release that is newer than the running program and has a package for this system.
struct Update {
    std::string version;
    std::optional<std::string> notes;
    std::optional<std::string> date;
    std::string address;
    /// The Base64 text of the package's minisign signature file.
    std::string signature;
};

struct DownloadEvents {
    std::function<void(std::optional<std::size_t> length)> on_started{};
    std::function<void(std::size_t length)> on_progress{};
};

/// The update service. Every call blocks; use it on a worker.
class Updater {
public:
    /// A package whose signature has been verified; there is no other way to get one.
    class Package {
    public:
        std::size_t size() const { return bytes_.size(); }

    private:
        friend class Updater;
        explicit Package(base::Bytes bytes) : bytes_(std::move(bytes)) {}
        base::Bytes bytes_;
    };

    /// Fails for a build that has no endpoint or no public key.
    static base::Result<Updater> updater_from_config(const Context& context);

    base::Result<std::optional<Update>> updater_check_remote() const;
    base::Result<Package> download(const Update& update, const DownloadEvents& events) const;
    /// Starts the installer from `folder`, which is emptied first.
    base::Result<> install(const Package& package, const std::filesystem::path& folder) const;

private:
    explicit Updater(const Context& context) : context_(context) {}

    std::string user_agent() const { return context_.product_name + "/" + context_.version; }

    const Context& context_;
};

} // namespace host
