/*
 * Restores the saved quality from the first field of the settings file, and runs the window that
 * changes it. Startup reads the file, or creates it from the default line, and applies the level.
 * Opening the window sets the toggles from the live level, and saving writes the chosen word and
 * applies it at once. The human-factor tab keeps no page index, relying on which page is active.
 */
#include "frameworks/safety_kit/settings.h"

#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/program.h"

namespace vq::app::safety_kit {

String settingFilePath() { return Storage::path("Setting.txt"); }

List<String> readSettingFields(const String& path) {
    String text = Files::tryReadText(path).value_or(String());
    // With the byte order mark left in, the first field would not equal "High" and the quality
    // would drop to 0.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (text.empty()) return {};
    // Stopping at either character keeps a carriage return out of the last field: "High,a\r\n"
    // gives "High" and "a".
    const size_t end = text.find_first_of("\r\n");
    return split(end == String::npos ? text : text.substr(0, end), ",");
}

void Frax_Setting::SettingInit() {
    Frax_Manager_Program::Inn();  // so that the lesson gives the quality back when it ends
    settingPath = settingFilePath();
    List<String> fields = readSettingFields(settingPath);
    if (fields.empty()) {
        // Missing, empty or unreadable: a fresh line, written beside the file and renamed over it.
        Files::writeText(settingPath, firstLine + "\n");
        fields = {firstLine};
    }
    if (testTXT) {
        String shown;
        for (const String& field : fields) shown += field + "\n";
        testTXT->setText(shown);
    }
    Set_Quality(fields.first());
}

// The match is exact, so "high" or " High" also gives level 0.
void Frax_Setting::Set_Quality(const String& _quality) { Quality::setLevel(_quality == "High" ? 5 : 0); }

void Frax_Setting::click() {
    if (clicksHealthSound) return Frax_SoundManager::click(clickNumber);
    kitEffect(clickNumber, clickInstant);
}

void Frax_Setting::moveBar(Vec3 position, const String& title) {
    if (!contentBar_Selected) return;
    contentBar_Selected->setLocalPosition(position);
    if (contentBar_Selected->childCount() > 0) {
        if (const Ref<Text> label = contentBar_Selected->child(0)->get<Text>()) label->setText(title);
    }
}

void Frax_Setting::Init_SettingWindow() {
    moveBar(contentSelectPrimPosi, "고사양 / 저사양");
    group_Quality->show();
    group_HumanFactor->hide();
    window_setting->show();
    const bool isHigh = Quality::level() == 5;
    // Set silently, so that showing the current state does not count as a choice by the user.
    toggle_High->setIsOnSilently(isHigh);
    toggle_Low->setIsOnSilently(!isHigh);
}

void Frax_Setting::Set_SettingWindow(bool _isOn) {
    click();
    _isOn ? Init_SettingWindow() : window_setting->hide();
}

void Frax_Setting::Set_SettingContent(int _contentNum) {
    click();
    if (_contentNum == 0) {
        group_Quality->show();
        group_HumanFactor->hide();
        moveBar(contentSelectPrimPosi, "고사양 / 저사양");
        return;
    }
    group_Quality->hide();
    group_HumanFactor->show();
    // The second tab mirrors the first: x = -461 puts the bar at 461.
    moveBar(Vec3(-contentSelectPrimPosi.x, 0, 0), "휴먼팩터");
    showOnly(text_Factors, 0);
    button_LR[0]->hide();
    button_LR[1]->show();
}

void Frax_Setting::Factor_Controller(bool _isRight) {
    click();
    // With no active page the index is -1, raised to 0; an empty list then ends at the range check
    // below.
    const int current = std::max(text_Factors.indexWhere([](Ref<Node> page) { return page->activeInHierarchy(); }), 0);
    const int next = current + (_isRight ? 1 : -1);
    if (!text_Factors.hasIndex(next)) return;
    text_Factors[current]->hide();
    text_Factors[next]->show();
    // Each arrow shows on every page it can leave, also when there are only two.
    if (_isRight) {
        if (next == text_Factors.size() - 1) button_LR[1]->hide();
        button_LR[0]->show();
    } else {
        if (next == 0) button_LR[0]->hide();
        button_LR[1]->show();
    }
}

void Frax_Setting::Save_Quality() {
    click();
    const String word = toggle_Low->isOn() ? "Low" : "High";
    // The path is empty until SettingInit has run, so it is worked out here if needed.
    Files::writeText(settingPath.empty() ? settingFilePath() : settingPath, word + "\n");
    Set_Quality(word);
    logInfo("Quality Setted");
}

}  // namespace vq::app::safety_kit
