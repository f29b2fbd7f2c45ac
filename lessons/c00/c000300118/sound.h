#pragma once

#include "frameworks/event_graph/objects/groups.h"
#include "lessons/c00/c000300118/gallery.h"

namespace vq::app::c000300118 {

/// A picture that plays its sound while it is on: under the gaze the sound swells and moves to where the pupil looks,
/// and away from it the sound sinks to `minVolume` and drifts back.
class PictureEvent : public EventObject {
public:
    Ref<HeadInput> headInput;
    Ref<AudioSource> excuteAudio;
    bool isOverlap = false;
    float minVolume = 0;
    float maxVolume = 1;
    float audioMaxTime = 1;  ///< seconds for a change of volume by 1

    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override { look(reticleActivateImage, true); }
    void OnOverlapStayEventObject(Ref<Image> reticleActivateImage) override { look(reticleActivateImage, true); }
    void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) override { look(reticleActivateImage, false); }

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void look(Ref<Image> gauge, bool isLooking);

    Vec3 audioStartPos;
    bool startsSound_ = false;

    VQ_EXPOSE(PictureEvent, headInput, excuteAudio, minVolume, maxVolume, audioMaxTime)
};

/// A picture's panel: its description, and the picture lifted onto the layer of its own view while chosen.
class PictureUI : public Component {
public:
    Ref<Node> descriptionClose;
    Ref<Node> descriptionOpen;
    Ref<EventObject> playButton_Close;
    Ref<EventObject> playButton_Open;
    event_graph::SceneReference pictureTarget;

    void SelectPicture(bool isSelect);

private:
    void onEnable() override;
    void onDisable() override;
    void closeDescription();

    VQ_EXPOSE(PictureUI, descriptionClose, descriptionOpen, playButton_Close, playButton_Open, pictureTarget,
              SelectPicture)
};

/// The lobby's music: nine tracks in three themes. A change fades the old track out and the new one in.
class LobbyBGMManager : public Component {
public:
    enum class BGMType {
        None,
        Nature,
        Nature_Loreth,
        Nature_Zelmar,
        Daily,
        Daily_Tollan,
        Daily_Sheep,
        Music,
        Music_ZelmarVornet,
        Music_Broadway
    };

    /// A track, which several sources may play together.
    struct BGMInfo {
        List<Ref<AudioSource>> audioSource;
        float playVolume = 1;

        VQ_EXPOSE(BGMInfo, audioSource, playVolume)
    };

    BGMInfo natureInfo, lorethInfo, zelmarTovrainInfo, dailyInfo, tollanInfo, sheepInfo, musicInfo, zelmarVornetInfo,
        broadwayInfo;
    float volumeDownTime = 1;  ///< seconds for each source of the old track
    float volumeUpTime = 1;    ///< seconds
    BGMType curBgmType = BGMType::None;
    Ref<GameEvent> changeCompleteBGM;

    void ChangeBGM(BGMType bgmType);
    void ChangeBGMNone() { ChangeBGM(BGMType::None); }
    void ChangeBGMNature() { ChangeBGM(BGMType::Nature); }
    void ChangeBGMLoreth() { ChangeBGM(BGMType::Nature_Loreth); }
    void ChangeBGMZelmar() { ChangeBGM(BGMType::Nature_Zelmar); }
    void ChangeBGMDaily() { ChangeBGM(BGMType::Daily); }
    void ChangeBGMTollan() { ChangeBGM(BGMType::Daily_Tollan); }
    void ChangeBGMSheep() { ChangeBGM(BGMType::Daily_Sheep); }
    void ChangeBGMMusic() { ChangeBGM(BGMType::Music); }
    void ChangeBGMZelmarVornet() { ChangeBGM(BGMType::Music_ZelmarVornet); }
    void ChangeBGMBroadway() { ChangeBGM(BGMType::Music_Broadway); }

private:
    /// None for `None`.
    BGMInfo* track(BGMType type);
    Routine fadeOut(BGMType type);
    Routine fadeIn(BGMType type);

    VQ_EXPOSE(LobbyBGMManager, natureInfo, lorethInfo, zelmarTovrainInfo, dailyInfo, tollanInfo, sheepInfo, musicInfo,
              zelmarVornetInfo, broadwayInfo, volumeDownTime, volumeUpTime, changeCompleteBGM, ChangeBGMNone,
              ChangeBGMNature, ChangeBGMLoreth, ChangeBGMZelmar, ChangeBGMDaily, ChangeBGMTollan, ChangeBGMSheep,
              ChangeBGMMusic, ChangeBGMZelmarVornet, ChangeBGMBroadway)
};

/// The music's themes, each shown by an indicator until every track of its group has been played.
class IndicatorThemeGroup : public event_graph::InteractiveEventObjectGroup {
public:
    struct ThemeGroup {
        Ref<InteractiveEventObjectGroup> group;
        Ref<EventObject> indicatorEvent;

        VQ_EXPOSE(ThemeGroup, group, indicatorEvent)
    };

    ThemeGroup naturalGroup, dailyGroup, musicGroup, exitGroup;

    /// Shows the indicators of the themes that still have a track to play.
    void ActivatePointWithoutExcuted() override;

    VQ_EXPOSE(IndicatorThemeGroup, naturalGroup, dailyGroup, musicGroup, exitGroup, ActivatePointWithoutExcuted)
};

}  // namespace vq::app::c000300118
