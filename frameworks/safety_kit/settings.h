#pragma once

#include "frameworks/safety_kit/health_sound.h"

namespace vq::app::safety_kit {

/// "Setting.txt" in the pupil's storage, which every safety lesson shares.
String settingFilePath();
/// The first line's fields, cut at commas and not trimmed; none for an empty or unreadable file.
List<String> readSettingFields(const String& path);

/// The settings window: the quality tab, whose choice is saved to "Setting.txt", and the pages of the human-factor
/// tab. It applies the saved quality when it wakes.
class Frax_Setting : public UniqueComponent<Frax_Setting, sceneSingleton> {
public:
    String settingPath;
    Ref<Text> testTXT;  ///< optional: the file's fields, one a line
    Ref<Node> window_setting;
    Ref<Toggle> toggle_High, toggle_Low;
    Ref<Node> contentBar_Selected;  ///< its first child holds the tab's title
    Ref<Node> group_Quality, group_HumanFactor;
    Vec3 contentSelectPrimPosi{-461, 0, 0};
    List<Ref<Node>> text_Factors;
    List<Ref<Node>> button_LR;  ///< the left arrow, then the right one

    // Per-copy options.
    String firstLine = "High";  ///< what a missing, empty or unreadable file becomes
    int clickNumber = 1;        ///< the effect of every window control
    bool clickInstant = true;
    /// The health lessons click through their `Frax_SoundManager` instead.
    bool clicksHealthSound = false;

    static Ref<Frax_Setting> Inn() { return find(); }

    void SettingInit();
    /// Level 5 for "High", else 0.
    static void Set_Quality(const String& _quality);
    void Init_SettingWindow();
    void Set_SettingWindow(bool _isOn);
    void Set_SettingContent(int _contentNum);
    void Save_Quality();
    void Factor_Controller(bool _isRight);

private:
    void wake() override { SettingInit(); }
    void click();
    void moveBar(Vec3 position, const String& title);

    VQ_EXPOSE(Frax_Setting, testTXT, window_setting, toggle_High, toggle_Low, contentBar_Selected, group_Quality,
              group_HumanFactor, contentSelectPrimPosi, text_Factors, button_LR, firstLine, clickNumber, clickInstant,
              clicksHealthSound, Set_SettingWindow, Set_SettingContent, Save_Quality, Factor_Controller)
};

/// Carries, across the lesson's scenes, whether the index opens its settings window when it comes up: a play scene
/// raises it before it goes back for the settings.
class Frax_SaveData : public UniqueComponent<Frax_SaveData, SingletonRules{.home = "",
                                                                           .keepAcrossScenes = Keep::WhenClaimed,
                                                                           .duplicate = Duplicate::RemovesItsObject}> {
public:
    static inline PerLesson<bool> _isSet{false};

    static Ref<Frax_SaveData> Inn() { return find(); }

private:
    void wake() override { claimInstance(); }

    VQ_EXPOSE(Frax_SaveData)
};

/// The settings request that outlives the lesson's scenes: when it is raised, the index opens its settings window at
/// its next start and lowers it. The first one lives on; one in a later scene removes its object.
class SettingCheck : public UniqueComponent<SettingCheck, SingletonRules{.home = "",
                                                                         .keepAcrossScenes = Keep::WhenClaimed,
                                                                         .duplicate = Duplicate::RemovesItsObject}> {
public:
    bool isSetting = false;

    static Ref<SettingCheck> Inn() { return find(); }

private:
    void wake() override { claimInstance(); }

    VQ_EXPOSE(SettingCheck, isSetting)
};

}  // namespace vq::app::safety_kit
