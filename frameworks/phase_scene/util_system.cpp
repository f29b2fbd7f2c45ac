#include "frameworks/phase_scene/util_system.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "engine/net/mail.h"

namespace vq::app::phase_scene::JUtil {

namespace {

List<int> processesNamed(const String& name) {
    List<int> found;
    for (const String& entry : Files::namesIn("/proc")) {
        const std::optional<int> id = tryParseInt(entry);
        if (id && Files::tryReadText("/proc/" + entry + "/comm") == name + "\n") found.add(*id);
    }
    return found;
}

}  // namespace

int ExecuteProcess(const String& path, const String& program_name, bool check_duplicate_run,
                   const List<String>& arguments) {
    if (check_duplicate_run) KillProcess(program_name);
    List<String> words = {"./" + program_name};
    words.addAll(arguments);
    std::vector<char*> pointers;
    for (String& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, path.c_str());
    pid_t id = 0;
    const int error = posix_spawn(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) fail("cannot start " + Paths::join(path, program_name));
    return id;
}

bool IsRunningProcess(const String& program_name, bool duplicate_running) {
    if (!duplicate_running) KillProcess(program_name);
    return duplicate_running && !processesNamed(program_name).empty();
}

bool IsRunningProcess(int processId) { return Files::directoryExists("/proc/" + toText(processId)); }

void KillProcess(const String& program_name) {
    for (const int id : processesNamed(program_name)) kill(id, SIGKILL);
}

void SendEMail(const String& mail_sender, const String& mail_receiver, const String& subject, const String& body) {
    sendMail(mail_sender, mail_receiver, subject, body);
}

void WriteIniString(const String&, const String&, const String&, const String&) { fail("INI files are not supported"); }

String ReadIniString(const String&, const String&, const String&, const String&) {
    fail("INI files are not supported");
}

}  // namespace vq::app::phase_scene::JUtil
