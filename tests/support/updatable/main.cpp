// The main program with the two update settings of its build taken from the environment, so that
// each test can have a server and a key of its own. Never shipped.
#include "lib.h"

#include <cstdlib>

int main() {
    BuildSettings settings = build_settings;
    settings.static_host = std::getenv("TEST_STATIC_HOST");
    settings.updater_pubkey = std::getenv("TEST_UPDATER_PUBKEY");
    pellow_desktop_lib::run(settings);
}
