/*
 * Hands the build's settings to run(), which never returns here.
 */
#include "lib.h"

int main() {
    pellow_desktop_lib::run(build_settings);
}
