/*
 * Downloads a body over HTTPS and follows redirects itself, so that each address is checked before
 * it is requested. The address is updated in place on the way, and an error therefore names the
 * one that failed last.
 */
#include "updater/fetch.h"

#include <os/https.h>

namespace host {
namespace {

constexpr std::string_view scheme = "https://";
constexpr int most_redirects = 10;
constexpr std::chrono::seconds patience{15};

base::Result<base::Bytes> read_body(os::HttpsResponse& response, std::size_t size_limit,
                                    const DownloadEvents& events) {
    auto length = base::whole_number(response.header("Content-Length").value_or(""));
    if (events.on_started)
        events.on_started(length);

    base::Bytes body;
    // An empty piece marks the end of the body.
    for (base::Bytes piece; !(piece = TRY(response.read())).empty();) {
        body += piece;
        // Counts what really arrives, whatever length was announced, so the body exceeds the limit
        // by less than one piece before it is dropped.
        if (body.size() > size_limit)
            return base::error("the answer is larger than {} bytes", size_limit);
        if (events.on_progress)
            events.on_progress(piece.size());
    }
    // Tells a connection that broke off early from a complete body.
    if (length && body.size() != *length)
        return base::error("the answer ended after {} of {} bytes", body.size(), *length);
    return body;
}

base::Result<base::Bytes> follow(std::string& address, const std::string& user_agent,
                                 std::size_t size_limit, const DownloadEvents& events) {
    // Ten redirects make eleven requests; if the eleventh answer redirects too, the loop ends in
    // the error below.
    for (int redirects = 0; redirects <= most_redirects; ++redirects) {
        // Checked in each round, so a redirect to plain HTTP is refused before any request.
        // Schemes ignore case, hence the lower case.
        if (!base::lower_case(address).starts_with(scheme))
            return base::error("only HTTPS is allowed");
        auto response = TRY(os::HttpsResponse::get(address, user_agent, patience));
        int status = response->status();
        // The events go only to the final answer; redirects do not trigger them.
        if (status / 100 == 2)
            return read_body(*response, size_limit, events);
        auto location = response->header("Location");
        if (status / 100 != 3 || !location)
            return base::error("the server answered with status {}", status);
        address = redirected(address, *location);
    }
    return base::error("too many redirects");
}

std::string_view without_query(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

} // namespace

base::Result<base::Bytes> fetch(std::string address, const std::string& user_agent,
                                std::size_t size_limit, const DownloadEvents& events) {
    auto body = follow(address, user_agent, size_limit, events);
    // A query may hold an access token, which has no place in the log.
    if (!body)
        return base::error("cannot fetch {}: {}", base::quoted(without_query(address)),
                           body.error().message);
    return body;
}

std::string redirected(std::string_view address, std::string_view location) {
    // A colon before any slash, query or fragment ends a scheme, so the location is complete. In
    // "a/b:c" the slash comes first, which makes it relative.
    auto first_mark = location.find_first_of(":/?#");
    if (first_mark != std::string_view::npos && location[first_mark] == ':')
        return std::string(location);
    if (location.starts_with("//"))
        return fmt::format("https:{}", location);

    address = without_query(address);
    // Starts the search behind the scheme's own slashes. Without a path nothing is found, and the
    // origin is the whole address.
    auto origin = address.substr(0, address.find('/', scheme.size()));
    if (location.starts_with('/'))
        return fmt::format("{}{}", origin, location);
    // From the path /b/c, the location "d" leads to /b/d. Without a path, rfind() would hit a
    // slash of the scheme, so the origin serves as the folder.
    auto folder = address == origin ? origin : address.substr(0, address.rfind('/'));
    return fmt::format("{}/{}", folder, location);
}

} // namespace host
