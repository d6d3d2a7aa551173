/*
 * Decides whether a release manifest offers an update: it must be newer than the running version
 * and have a package for the target.
 */
#include "updater/manifest.h"

#include "updater/version.h"

#include <host/json.h>

namespace host {
namespace {

struct Manifest {
    std::string version;
    std::optional<std::string> notes;
    std::optional<std::string> date;
    Json platforms;
};

} // namespace

base::Result<std::optional<Update>> read_manifest(std::string_view text, std::string_view running,
                                                  std::string_view target) {
    auto value = parse_json(text);
    if (!value.is_object())
        return base::error("it is no JSON object");
    auto manifest = TRY(read_record(
        value, "Manifest", Field{"version", &Manifest::version}, Field{"notes", &Manifest::notes},
        Field{"pub_date", &Manifest::date}, Field{"platforms", &Manifest::platforms}));
    if (!manifest.platforms.is_object())
        return wrong_type(manifest.platforms, "a map of platforms");
    auto package = manifest.platforms.find(target);
    // Both versions are parsed before the package is looked at, so a malformed one is an error
    // even without a package. An equal version is no update.
    if (TRY(Version::parse(manifest.version)) <= TRY(Version::parse(running)) ||
        package == manifest.platforms.end())
        return std::nullopt;

    // Only the target's own entry is read, so mistakes in those of other systems do no harm.
    auto update = TRY(read_record(*package, "Package", Field{"url", &Update::address},
                                  Field{"signature", &Update::signature}));
    // "v1.3.0" is passed on as "1.3.0".
    update.version = manifest.version.substr(manifest.version.starts_with('v') ? 1 : 0);
    update.notes = manifest.notes;
    update.date = manifest.date;
    return update;
}

} // namespace host
