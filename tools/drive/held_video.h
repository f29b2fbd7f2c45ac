#pragma once

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "tools/drive/scripted_server.h"

namespace vq {

/// While it lives, lessons fetch from a content server that serves the packed site but holds one of a lesson's videos
/// back, as a slow network would, until `release()`.
class HeldVideo {
public:
    HeldVideo(const String& lesson, const String& video) {
        const String site = Paths::join(Storage::installDirectory(), "site");
        const String path = "/360vr/KessaAssetBundle/android/" + lesson + "/Video/" + video;
        server_.serveFolder(site);
        server_.on(path, {.body = Files::readText(site + path), .stallAfter = 0});
        Settings::set("content_address", server_.url());
    }
    HeldVideo(const HeldVideo&) = delete;
    ~HeldVideo() { Settings::set("content_address", ""); }

    void release() { server_.resume(); }

private:
    ScriptedServer server_;
};

}  // namespace vq
