#pragma once

#include "engine/core/list.h"

namespace vq {

/// Brings a first scene on screen for the driver. Each of these runs one frame, so the scene has started when it
/// returns, and throws a std::runtime_error with the packer's messages or the reason why it could not.
struct Launcher {
    /// Scene text, with the templates and assets of the theme, common and these frameworks. It runs as lesson `code`.
    static void sceneText(const String& text, const List<String>& frameworks = {}, const String& code = "test");
    /// Installs a lesson from the packed site and launches it as the catalogue would.
    static void lesson(const String& code);
    /// The same for a lesson folder that is not in the catalogue, by its path in the repository:
    /// "frameworks/quiz/fixtures/short_quiz". The folder's name is its content code.
    static void fixture(const String& folder);
    /// The application's first scene.
    static void application();

    /// The checkout that this program was built in.
    static String repository();
};

}  // namespace vq
