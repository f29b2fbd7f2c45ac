#pragma once

#include "engine/engine.h"

namespace vq::app::panel_kit {

/// Counts the distinct finds of three areas, and flashes an area's badge for each new one. Its children "1", "2" and
/// "3" are the badges, each with an image and a child "Text"; its node has the audio source.
class ProgressController : public Component {
public:
    Ref<Text> Area1_Map_Text, Area2_Map_Text, Area3_Map_Text;
    int Area1_Max = 2, Area2_Max = 2, Area3_Max = 6;

    void area1(const String& name) { record(0, name); }
    void area2(const String& name) { record(1, name); }
    void area3(const String& name) { record(2, name); }
    void Reset();

private:
    struct Area {
        List<String> finds;
        Ref<Node> badge;
    };

    void wake() override;
    void onEnable() override;
    void record(int area, const String& name);
    void showCount(int area);
    Routine Enable();
    Routine Disable();

    List<Area> areas = List<Area>::filled(3);
    Ref<Node> selectObj;
    Ref<Image> selectImage;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(ProgressController, Area1_Map_Text, Area2_Map_Text, Area3_Map_Text, Area1_Max, Area2_Max, Area3_Max,
              area1, area2, area3, Reset)
};

}  // namespace vq::app::panel_kit
