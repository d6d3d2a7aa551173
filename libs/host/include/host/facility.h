#pragma once

#include <base/log.h>
#include <host/command.h>
#include <os/process.h>

namespace host {

/// A service of the host. Pages reach its operations as "plugin:<name>|<operation>".
struct Facility {
    enum class Thread { Worker, OrderedWorker, Ui };

    std::string_view name;
    std::vector<Command> operations{};
    /// Where the operations run.
    Thread thread = Thread::Worker;
    /// Runs in every page, with the global page object in `host`.
    std::string_view page_script{};
    /// Asked before any facility starts. False ends this start of the program quietly.
    std::function<base::Result<bool>(App&)> may_start{};
    std::function<base::Result<>(App&)> start{};
};

Facility shell_facility();
Facility notification_facility();
Facility fs_facility();
Facility dialog_facility();
Facility process_facility();
Facility store_facility();
Facility updater_facility();
Facility autostart_facility();
Facility log_facility();
Facility global_shortcut_facility();
Facility single_instance_facility(std::function<void(App&, os::SecondStart)> on_second_instance);

/// What every application has: app, event, path and window.
std::vector<Facility> core_facilities();

/// What a program gives the host, besides its context.
struct Blueprint {
    std::vector<Facility> facilities = core_facilities();
    /// Gets every call that is not for a facility, on the UI thread. False for an unknown name.
    std::function<bool(Call&)> dispatch_command;
    States states;
    /// Runs once on the UI thread when the event loop is ready. An error ends the program.
    std::function<base::Result<>(App&)> setup;
    /// The program's own log target, for the failure of its set-up.
    base::Logger setup_logger{"host"};
};

} // namespace host
