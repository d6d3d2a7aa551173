#include <os/dialog.h>

#include "apartment.h"
#include "message_window.h"
#include "screen.h"

#include <base/failure.h>
#include <os/event_loop.h>

#include <shobjidl.h>

namespace os {
namespace {

using namespace win32;

/// The window with that label, or else an unseen one that keeps the dialog in front of everything.
class Owner {
public:
    explicit Owner(const std::string& label)
        : handle_(ui_dispatch([&] { return shown_window(label); })) {
        if (handle_)
            return;
        auto screen = monitor_at_point(cursor_screen_position().value_or(PhysicalPoint{})).bounds;
        own_ = base::must(MessageWindow::create(
            {.class_name = L"dialog",
             .extended_style = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
             .bounds =
                 to_native({screen.x + screen.width / 4, screen.y + screen.height / 4, 0, 0})},
            [](UINT, WPARAM, LPARAM) { return std::nullopt; }));
        handle_ = own_->handle();
        take_foreground(handle_);
    }

    HWND handle() const { return handle_; }

private:
    HWND handle_;
    std::unique_ptr<MessageWindow> own_;
};

base::Result<> set_filters(IFileDialog& picker, const std::vector<FileFilter>& filters) {
    if (filters.empty())
        return {};
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    for (const auto& filter : filters)
        texts.emplace_back(to_wide(filter.name),
                           to_wide(fmt::format("*.{}", fmt::join(filter.extensions, ";*."))));
    std::vector<COMDLG_FILTERSPEC> types;
    for (const auto& [name, pattern] : texts)
        types.push_back({name.c_str(), pattern.c_str()});
    TRY(check(picker.SetFileTypes(static_cast<UINT>(types.size()), types.data())));

    const auto& extensions = filters.front().extensions;
    return check(extensions.empty()
                     ? S_OK
                     : picker.SetDefaultExtension(to_wide(extensions.front()).c_str()));
}

using Choice = std::optional<std::filesystem::path>;

base::Result<Choice> pick(const FileDialog& dialog, REFCLSID kind, FILEOPENDIALOGOPTIONS flags) {
    Apartment apartment;
    ComPtr<IFileDialog> picker;
    TRY(check(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(picker.GetAddressOf()))));
    TRY(check(
        picker->SetOptions(flags | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR)));
    TRY(set_filters(*picker.Get(), dialog.filters));
    if (!dialog.title.empty())
        TRY(check(picker->SetTitle(to_wide(dialog.title).c_str())));
    if (!dialog.file_name.empty())
        TRY(check(picker->SetFileName(to_wide(dialog.file_name).c_str())));

    HRESULT shown = picker->Show(Owner(dialog.owner).handle());
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return std::nullopt;
    TRY(check(shown));

    ComPtr<IShellItem> item;
    TRY(check(picker->GetResult(item.GetAddressOf())));
    PWSTR path = nullptr;
    TRY(check(item->GetDisplayName(SIGDN_FILESYSPATH, &path)));
    return Unique<PWSTR, CoTaskMemFree>(path).get();
}

} // namespace

Choice dialog_open_path(const FileDialog& dialog) {
    return base::must(pick(dialog, CLSID_FileOpenDialog, FOS_FILEMUSTEXIST));
}

Choice dialog_folder_path(const FileDialog& dialog) {
    return base::must(pick(dialog, CLSID_FileOpenDialog, FOS_PICKFOLDERS));
}

Choice dialog_save_path(const FileDialog& dialog) {
    return base::must(
        pick(dialog, CLSID_FileSaveDialog, FOS_OVERWRITEPROMPT | FOS_NOREADONLYRETURN));
}

bool dialog_message(const MessageDialog& dialog) {
    UINT style = dialog.kind == MessageKind::Error          ? MB_OK | MB_ICONERROR
                 : dialog.kind == MessageKind::Confirmation ? MB_OKCANCEL | MB_ICONQUESTION
                                                            : MB_OK | MB_ICONINFORMATION;
    return MessageBoxW(Owner(dialog.owner).handle(), to_wide(dialog.message).c_str(),
                       to_wide(dialog.title).c_str(), style | MB_SETFOREGROUND) == IDOK;
}

} // namespace os
