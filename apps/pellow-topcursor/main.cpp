/*
 * Runs the overlay as the variant that asks for UI access.
 */
#include <overlay/overlay.h>

int main() {
    overlay::run(overlay::Variant::TopCursor);
}
