#include <os/graphics.h>

namespace os {

// Windows loads none unasked.
void forgo_3d_graphics() {}

} // namespace os
