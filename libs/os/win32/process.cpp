#include <os/process.h>

#include "apartment.h"
#include "own_start.h"

#include <base/text.h>
#include <os/win32/support.h>

#include <shellapi.h>

#include <cstdio>

namespace os {
namespace {

using namespace win32;

constexpr std::string_view predecessor_option = "--after-process=";
constexpr DWORD predecessor_patience_ms = 30'000;

/// By the rules of `CommandLineToArgvW`: backslashes are doubled only before a quote.
std::string quoted_argument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char character : argument) {
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, '\\') + '"';
}

tl::expected<void, LaunchFailure> shell_execute(const std::wstring& target,
                                                const std::string& parameters) {
    Apartment apartment;
    auto wide = to_wide(parameters);
    auto code = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, nullptr, target.c_str(),
                                                        wide.empty() ? nullptr : wide.c_str(),
                                                        nullptr, SW_SHOWNORMAL));
    if (code <= 32)
        return tl::unexpected(LaunchFailure{static_cast<int>(code), GetLastError()});
    return {};
}

} // namespace

std::vector<std::string> win32::command_line() {
    int count = 0;
    Unique<LPWSTR*, LocalFree> words(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index)
        arguments.push_back(to_utf8(words.get()[index]));
    return arguments;
}

void win32::wait_for_predecessor() {
    for (const auto& argument : command_line()) {
        if (!argument.starts_with(predecessor_option))
            continue;
        auto id = base::whole_number(argument.substr(predecessor_option.size())).value_or(0);
        if (UniqueHandle process{OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id))})
            WaitForSingleObject(process.get(), predecessor_patience_ms);
    }
}

std::filesystem::path executable_path() {
    std::wstring path(32768, L'\0'); // The longest that a path can be.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::string program_file_name(std::string_view name) {
    return fmt::format("{}.exe", name);
}

tl::expected<void, LaunchFailure> launch_program(const std::filesystem::path& program,
                                                 const std::vector<std::string>& arguments) {
    std::string parameters;
    for (const auto& argument : arguments)
        parameters += (parameters.empty() ? "" : " ") + quoted_argument(argument);
    return shell_execute(program.native(), parameters);
}

base::Result<> open_with_shell(const std::string& address) {
    if (auto opened = shell_execute(to_wide(address), {}); !opened)
        return error_of(HRESULT_FROM_WIN32(opened.error().system_error));
    return {};
}

base::Result<> relaunch() {
    auto option = fmt::format("{}{}", predecessor_option, GetCurrentProcessId());
    if (auto started = launch_program(executable_path(), {option}); !started)
        return error_of(HRESULT_FROM_WIN32(started.error().system_error));
    return {};
}

void end_process(int exit_code) {
    std::fflush(nullptr);
    // ExitProcess would run every library's clean-up after ending threads that may hold its locks.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exit_code));
    std::abort();
}

base::Result<> run_on_thread(const std::string& name, std::size_t stack_bytes,
                             const std::function<void()>& body) {
    auto start = [](void* task) -> DWORD {
        (*static_cast<const std::function<void()>*>(task))();
        return 0;
    };
    UniqueHandle thread(CreateThread(nullptr, stack_bytes, start,
                                     const_cast<std::function<void()>*>(&body),
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (!thread)
        return last_error();
    // Not in the first releases of Windows 10.
    if (auto* describe = reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernelbase"), "SetThreadDescription")))
        reinterpret_cast<HRESULT (*)(HANDLE, PCWSTR)>(describe)(thread.get(),
                                                                to_wide(name).c_str());
    WaitForSingleObject(thread.get(), INFINITE);
    return {};
}

} // namespace os
