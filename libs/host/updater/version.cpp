#include "updater/version.h"

#include <base/text.h>

namespace host {

base::Result<Version> Version::parse(std::string_view text) {
    auto invalid = base::error("not a semantic version: {}", base::quoted(text));
    if (text.starts_with('v'))
        text.remove_prefix(1);
    text = text.substr(0, text.find('+'));
    auto dash = text.find('-');

    Version version;
    auto parts = base::split(text.substr(0, dash), '.');
    if (parts.size() != version.numbers.size())
        return invalid;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        auto number = base::whole_number(parts[index]);
        if (!number)
            return invalid;
        version.numbers[index] = *number;
    }

    version.is_release = dash == std::string_view::npos;
    if (version.is_release)
        return version;
    for (auto part : base::split(text.substr(dash + 1), '.')) {
        if (part.empty())
            return invalid;
        auto number = base::whole_number(part);
        version.pre_release.push_back(number ? Identifier(*number) : Identifier(std::string(part)));
    }
    return version;
}

} // namespace host
