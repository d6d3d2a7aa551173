#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Every dialog blocks its caller until the user closes it. Call them off the UI thread, which goes
// on handling events meanwhile; only a last message before the program ends is shown on it.
// `owner` is the label of the window that the dialog stays above, always-on-top ones included.
// With no such window, or a hidden one, the dialog stands alone, in front of everything.
namespace os {

struct FileFilter {
    std::string name;
    /// Without the dot, in any letter case.
    std::vector<std::string> extensions;
};

struct FileDialog {
    std::string owner{};
    std::string title{};
    std::vector<FileFilter> filters{};
    /// The name that a save dialog proposes.
    std::string file_name{};
};

std::optional<std::filesystem::path> dialog_open_path(const FileDialog& dialog);
std::optional<std::filesystem::path> dialog_folder_path(const FileDialog& dialog);
/// Asks before an existing file is chosen. A name typed without an extension gets the filter's.
std::optional<std::filesystem::path> dialog_save_path(const FileDialog& dialog);

enum class MessageKind { Information, Error, Confirmation };

struct MessageDialog {
    std::string owner{};
    std::string title;
    std::string message;
    MessageKind kind = MessageKind::Information;
};

/// False when the user declines a confirmation.
bool dialog_message(const MessageDialog& dialog);

} // namespace os
