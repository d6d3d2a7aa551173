#include <os/process.h>

#include "own_start.h"

#include <base/scope_guard.h>
#include <os/linux/support.h>

#include <pthread.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

namespace os {
namespace {

using namespace std::chrono_literals;

/// Holds the process id of the copy that started this one as its successor.
constexpr const char* predecessor_variable = "GLINTPOINT_PREDECESSOR";

using Environment = gtk::Owned<char*, g_strfreev>;

/// Gives 0, or the `errno` value of the failure.
int spawn(std::vector<std::string> command,
          Environment environment = Environment(g_get_environ())) {
    std::vector<char*> words;
    for (auto& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    base::ScopeGuard release([&] {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    });
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    int failure =
        posix_spawnp(&child, words[0], &files, &attributes, words.data(), environment.get());
    if (failure == 0)
        g_child_watch_add(
            child, [](GPid, int, void*) {}, nullptr); // Leaves no zombie.
    return failure;
}

base::Result<> outcome_of(int failure, std::string_view action) {
    if (failure == 0)
        return {};
    return tl::unexpected(
        base::Error{fmt::format("cannot {}: {}", action, g_strerror(failure)), failure});
}

int launch_code(int failure, const std::filesystem::path& program) {
    std::error_code ignored;
    switch (failure) {
        case EAGAIN:
            return 0;
        case ENOENT:
            return std::filesystem::is_directory(program.parent_path(), ignored) ? 2 : 3;
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
            return 5;
        case ENOMEM:
            return 8;
        default:
            return 31;
    }
}

} // namespace

std::vector<std::string> gtk::command_line() {
    std::vector<std::string> words;
    std::ifstream file("/proc/self/cmdline");
    for (std::string word; std::getline(file, word, '\0');)
        words.push_back(word);
    return words;
}

void gtk::wait_for_predecessor() {
    const char* value = g_getenv(predecessor_variable);
    if (!value)
        return;
    std::string predecessor = value;
    g_unsetenv(predecessor_variable);
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::to_string(getppid()) == predecessor && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
}

std::filesystem::path executable_path() {
    // Read once: the link changes when the file is replaced under the running program.
    static const auto path = std::filesystem::read_symlink("/proc/self/exe");
    return path;
}

std::string program_file_name(std::string_view name) {
    return std::string(name);
}

tl::expected<void, LaunchFailure> launch_program(const std::filesystem::path& program,
                                                 const std::vector<std::string>& arguments) {
    auto command = arguments;
    command.insert(command.begin(), std::filesystem::absolute(program));
    if (int failure = spawn(std::move(command)))
        return tl::unexpected(
            LaunchFailure{launch_code(failure, program), static_cast<unsigned>(failure)});
    return {};
}

base::Result<> open_with_shell(const std::string& address) {
    return outcome_of(spawn({"xdg-open", address}), "start xdg-open");
}

base::Result<> relaunch() {
    auto command = gtk::command_line();
    command.resize(std::max<std::size_t>(command.size(), 1));
    command[0] = executable_path();
    Environment environment(g_environ_setenv(g_get_environ(), predecessor_variable,
                                             std::to_string(getpid()).c_str(), TRUE));
    return outcome_of(spawn(std::move(command), std::move(environment)), "start the program again");
}

void end_process(int exit_code) {
    std::fflush(stdout);
    std::_Exit(exit_code);
}

base::Result<> run_on_thread(const std::string& name, std::size_t stack_bytes,
                             const std::function<void()>& body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    base::ScopeGuard release([&] { pthread_attr_destroy(&attributes); });
    TRY(outcome_of(pthread_attr_setstacksize(&attributes, stack_bytes), "size a thread's stack"));

    std::function<void()> named_body = [&] {
        constexpr std::size_t longest_name = 15;
        pthread_setname_np(pthread_self(), name.substr(0, longest_name).c_str());
        body();
    };
    auto run = [](void* target) -> void* {
        (*static_cast<std::function<void()>*>(target))();
        return nullptr;
    };
    pthread_t thread;
    TRY(outcome_of(pthread_create(&thread, &attributes, run, &named_body), "start a thread"));
    pthread_join(thread, nullptr);
    return {};
}

} // namespace os
