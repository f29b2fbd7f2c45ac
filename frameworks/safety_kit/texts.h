#pragma once

#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {

class LifeController;

/// Shows the language text of its key on the UI text of its node.
class Language_Set : public Component {
public:
    String xmlNodeName;
    bool isReqFormatting = false;
    List<float> formatNum;
    bool iDXOnly = false;  ///< the owner gives the key later

    /// An empty key shows the stored one again.
    void Update_Text(String _xmlName = {});

private:
    void start() override;

    VQ_EXPOSE(Language_Set, xmlNodeName, isReqFormatting, formatNum, iDXOnly, Update_Text)
};

/// Types a UI text out one character at a time with a key click each, keeping bold, italic, colour and size tags
/// whole on every typed character.
class Frax_UGUITextTyper : public Component {
public:
    Ref<Text> text;
    String inputText;
    float typingSpeed = 0.05f;  ///< seconds between two characters
    bool enableTyping = false;  ///< types the text whenever the component is enabled
    List<String> richTextSymbols{"b", "i"};
    List<String> richTextCloseSymbols{"b", "i", "size", "color"};
    Ref<AudioSource> typeAudioSource;
    Shared<AudioClip> normalTypeAudioClip;
    Shared<AudioClip> spacebarTypeAudioClip;
    Event<> typingEndEvent;

    bool IsTyping() const { return isTyping; }
    void TextTyping(String _text);
    static String RichTextConvert(const String& _text, bool _bold, bool _italic, bool _size, int _fontSize, bool _color,
                                  const String& _colorCode);

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine Typing(String _text);

    bool isTyping = false;
    RoutineHandle typing;

    VQ_EXPOSE(Frax_UGUITextTyper, text, typingSpeed, enableTyping, richTextSymbols, richTextCloseSymbols,
              typeAudioSource, normalTypeAudioClip, spacebarTypeAudioClip, typingEndEvent, IsTyping, TextTyping)
};

/// The warning that opens a lesson: the text fades, then the panel, then the lesson's main scene for the play style
/// loads.
class Frax_WarningNotifyExample : public Component {
public:
    Ref<CanvasGroup> textCanvasGroup;
    Ref<CanvasGroup> notifyPanelCanvasGroup;
    Ref<Node> panelObject;
    float textTransparencyTime = 1;   ///< seconds
    float panelTransparencyTime = 1;  ///< seconds
    float waitTextTransparencyTime = 1;
    Ref<Image> _fade;  ///< the curtain that opens as the notice shows
    String viewerScene = "Norvale Safety LAB_Universal";
    String tabletScene = "Norvale Safety LAB_Tablet";
    /// Per copy: the bicycle's raises this and the bus's ends quietly, where the others load their scene.
    bool loadsScene = true;
    /// What says that the notice is the viewer's: the play style; the active scene being `viewerNotice`, which then
    /// switches stereo off as well as on; or `isVR`, with a stereo switch of its own and a direct load at the end.
    enum class StereoBy { PlayStyle, NoticeName, IsVR };
    StereoBy stereoBy = StereoBy::PlayStyle;
    String viewerNotice;
    bool isVR = false;
    float fadeTime = 0.5f;  ///< seconds in which `_fade` opens
    Event<> warningNotifyEndEvent;

    void Func_TextTransparent();
    void Func_NotifyPanelTransparent();
    void Func_WarningNotifyEnd();

private:
    void start() override;
    Routine Co_TextTransparent();
    Routine Co_NotifyPanelTransparent();
    Routine Set_XR(bool _isOn);
    bool inViewer() const;

    VQ_EXPOSE(Frax_WarningNotifyExample, textCanvasGroup, notifyPanelCanvasGroup, panelObject, textTransparencyTime,
              panelTransparencyTime, waitTextTransparencyTime, _fade, viewerScene, tabletScene, loadsScene, stereoBy,
              viewerNotice, isVR, fadeTime, warningNotifyEndEvent, Func_TextTransparent, Func_NotifyPanelTransparent,
              Func_WarningNotifyEnd)
};

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

/// The description popup of a matching quiz: one background per description.
class Frax_Popup : public Component {
public:
    Ref<Node> txtBacks;
    Ref<Language_Set> descTXT;
    Ref<Node> stateText;  ///< the matching's state text, hidden while a description shows

    /// 0 shows description 0, 4 and 12 description 1, 8 description 2; any other number only the popup.
    void DescSet(int _pictoStartNum);
    void DescUpdate(int _spriteNum);
    void DescReset();

    VQ_EXPOSE(Frax_Popup, txtBacks, descTXT, stateText, DescSet, DescUpdate, DescReset)
};

/// The lesson canvas's groups, which the lesson managers switch, fade and tint.
class Frax_CanvasController : public UniqueComponent<Frax_CanvasController, sceneSingleton> {
public:
    /// The school's canvas has five more groups after the laboratory's.
    enum class UI_Group {
        Fade_1,
        Joystic,
        LearningBoard,
        Fade_2,
        Quiz,
        Explain,
        EquipMan,
        Blood,
        EndPopup,
        Alert_Red,
        Quiz_1,
        Quiz_2,
        Quiz_3,
        Quiz_4,
        EndButtons
    };

    List<Ref<Node>> group_UI;
    Ref<Node> controller_Collider;
    Ref<Language_Set> quizExplainTXT;
    List<Ref<Node>> equips;
    Ref<Image> alert_Red;
    List<Shared<Texture>> answerSpr;  ///< the wrong mark, then the right one
    float alertFade = 0.5f;           ///< seconds; the laboratory's takes the program's fade time
    Ref<Node> titleBox;               ///< the school's quiz title; its first child holds the text
    Ref<Language_Set> endTXT;         ///< the school's end text, with the lives left
    Ref<LifeController> lifeController;

    static Ref<Frax_CanvasController> Inn() { return find(); }
    void UI_ImageChange(UI_Group _groupType, Color _color);
    void UI_OnOff(UI_Group _groupType, bool _isOn);
    void UI_OnOff(const List<UI_Group>& _groups, bool _isOn);
    void FadeInOut(float _endValue, float _duration, UI_Group _groupType, Callback<> _callback = {});
    /// The callback rides on the first group's fade.
    void FadeInOut(float _endValue, float _duration, const List<UI_Group>& _groups, Callback<> _callback = {});
    void EquipmentSet(int _equip);
    void QuizExplain(int _quizNum);
    void AlertEnd();

    Tween alerter;  ///< the red alert's blinking, which `AlertEnd` stops

private:
    VQ_EXPOSE(Frax_CanvasController, group_UI, controller_Collider, quizExplainTXT, equips, alert_Red, answerSpr,
              alertFade, titleBox, endTXT, lifeController)
};

}  // namespace vq::app::safety_kit
