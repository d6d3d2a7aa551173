#pragma once

namespace os {

/// For a program without web views, before `ui_loop_create`: keeps the system from loading a 3D
/// driver that nothing would use.
void forgo_3d_graphics();

} // namespace os
