#pragma once

/// The title of every window of the main program.
constexpr const char* window_title = "pellow鼠标助手";
