#include <os/process.h>

#include "own_start.h"
#include "session_bus.h"

#include <base/text.h>

// The lock is a name on the session bus, which frees it however its holder ends.
namespace os {
namespace {

constexpr const char* object_path = "/com/glintpoint/Instance";
constexpr const char* interface_name = "com.glintpoint.Instance";
constexpr const char* description = R"(
<node>
  <interface name="com.glintpoint.Instance">
    <method name="SecondStart">
      <arg type="aay" name="arguments"/>
      <arg type="ay" name="working_directory"/>
    </method>
  </interface>
</node>)";

using Failure = gtk::Owned<GError, g_error_free>;

class BusLock final : public InstanceLock {
public:
    BusLock(gtk::Reference<GDBusConnection> bus, std::string name,
            std::function<void(SecondStart)> on_second_start)
        : bus_(std::move(bus)),
          name_(std::move(name)),
          on_second_start_(std::move(on_second_start)) {
        static const GDBusInterfaceVTable methods{on_call, nullptr, nullptr, {}};
        gtk::Owned<GDBusNodeInfo, g_dbus_node_info_unref> node(
            g_dbus_node_info_new_for_xml(description, nullptr));
        registration_ = g_dbus_connection_register_object(
            bus_.get(), object_path, node->interfaces[0], &methods, this, nullptr, nullptr);
    }

    ~BusLock() override {
        ask_bus("ReleaseName", g_variant_new("(s)", name_.c_str()));
        g_dbus_connection_unregister_object(bus_.get(), registration_);
    }

    /// False when another copy holds the name.
    base::Result<bool> take() {
        constexpr guint32 do_not_queue = 4;
        constexpr guint32 now_owner = 1;
        auto answer = ask_bus("RequestName", g_variant_new("(su)", name_.c_str(), do_not_queue));
        if (!answer)
            return base::error("the session bus refused the name {}", name_);
        guint32 outcome = 0;
        g_variant_get(answer.get(), "(u)", &outcome);
        return outcome == now_owner;
    }

    /// False when the holder has ended in the meantime.
    bool hand_over() {
        auto arguments = gtk::command_line();
        std::vector<const char*> words;
        for (const auto& argument : arguments)
            words.push_back(argument.c_str());
        words.push_back(nullptr);
        gtk::OwnedText directory(g_get_current_dir());

        GError* reported = nullptr;
        gtk::Variant answer(g_dbus_connection_call_sync(
            bus_.get(), name_.c_str(), object_path, interface_name, "SecondStart",
            g_variant_new("(^aay^ay)", words.data(), directory.get()), nullptr,
            G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, &reported));
        Failure failure(reported);
        // A holder that is only busy finds the call waiting for it.
        return answer || g_error_matches(failure.get(), G_IO_ERROR, G_IO_ERROR_TIMED_OUT);
    }

private:
    gtk::Variant ask_bus(const char* method, GVariant* arguments) {
        return gtk::Variant(g_dbus_connection_call_sync(
            bus_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            method, arguments, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
            nullptr));
    }

    static void on_call(GDBusConnection*, const char*, const char*, const char*, const char*,
                        GVariant* arguments, GDBusMethodInvocation* call, void* lock) {
        const char** words = nullptr;
        const char* directory = nullptr;
        g_variant_get(arguments, "(^a&ay^&ay)", &words, &directory);
        gtk::Owned<const char*, g_free> owned_words(words);

        SecondStart start{{}, base::lossy_utf8(directory)};
        for (; *words; ++words)
            start.arguments.push_back(base::lossy_utf8(*words));
        g_dbus_method_invocation_return_value(call, nullptr);
        gtk::raise(static_cast<BusLock*>(lock)->on_second_start_, std::move(start));
    }

    gtk::Reference<GDBusConnection> bus_;
    std::string name_;
    std::function<void(SecondStart)> on_second_start_;
    guint registration_ = 0;
};

} // namespace

base::Result<std::unique_ptr<InstanceLock>> InstanceLock::claim(
    const std::string& identifier, std::function<void(SecondStart)> on_second_start) {
    gtk::wait_for_predecessor();
    auto bus = gtk::session_bus();
    if (!bus)
        return std::make_unique<InstanceLock>(); // There is nowhere to meet another copy.

    auto lock = std::make_unique<BusLock>(std::move(bus), identifier, std::move(on_second_start));
    if (TRY(lock->take()))
        return lock;
    if (lock->hand_over())
        return nullptr;
    if (TRY(lock->take()))
        return lock;
    return base::error("another program holds the name {} and does not answer", identifier);
}

} // namespace os
