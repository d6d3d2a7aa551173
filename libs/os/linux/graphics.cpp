#include <os/graphics.h>

#include <glib.h>

namespace os {

// GTK loads it, 50 MB and more, only to choose a visual.
void forgo_3d_graphics() {
    g_setenv("GDK_GL", "disable", TRUE);
}

} // namespace os
