#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene::JUtil {

/// Starts the program `path`/`program_name` in that folder, without a shell, and returns its process id. With
/// `check_duplicate_run` it first ends the processes of that name.
int ExecuteProcess(const String& path, const String& program_name, bool check_duplicate_run = true,
                   const List<String>& arguments = {});
/// Without `duplicate_running` it ends them, and so answers false.
bool IsRunningProcess(const String& program_name, bool duplicate_running = false);
bool IsRunningProcess(int processId);
void KillProcess(const String& program_name);

void SendEMail(const String& mail_sender, const String& mail_receiver, const String& subject, const String& body);

/// Profile files are a service of another system: here both fail as not supported.
[[noreturn]] void WriteIniString(const String& section, const String& key, const String& val, const String& filePath);
[[noreturn]] String ReadIniString(const String& section, const String& key, const String& def, const String& filePath);

}  // namespace vq::app::phase_scene::JUtil
