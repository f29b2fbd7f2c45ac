/*
 * Lays out the step arrows, keeps their look in line with the current step and turns clicks into
 * step changes or released waits. `InitData` fills the arrows from an XML file or from plain
 * titles; after that `SetStep` and `SetBlinkNextStep` give them their status, and `setStatus`
 * turns that into sprite, trigger and content box. The status also decides what a click does: a
 * selected arrow can restart its step through the game manager, a blinking one lets the script go
 * on.
 */
#include "frameworks/event_task/navi_arrows.h"

#include "engine/core/files.h"
#include "engine/core/xml.h"
#include "frameworks/event_task/game_manager.h"

namespace vq::app::event_task {

// Replaces two typed characters, a backslash and an n, with one real line break.
String withLineBreaks(const String& text) { return replaceAll(text, "\\n", "\n"); }

// Fills a local list and hands it over only when all of it is read, so a failure leaves `result`
// as it was. A file without an `arrowList` element still counts as read and gives an empty list.
bool DovelUtil::ReadXML(const String& path, DovelNaviArrowList& result) {
    const Shared<DataFile> file = Assets::find<DataFile>(path);
    if (!file) return false;
    try {
        const XmlElement root = XmlElement::parse(file->content());
        DovelNaviArrowList read;
        if (const XmlElement* list = root.child("arrowList")) {
            for (const XmlElement& each : list->childrenNamed("DovelNaviArrowData")) {
                const String index = each.childText("index");
                read.arrowList.add(
                    {index.empty() ? 0 : parseInt(index), each.childText("title"), each.childText("description")});
            }
        }
        result = std::move(read);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

// The element names have to match those that `ReadXML` looks up; it doesn't check the root's name.
// A failed write is only logged, so the caller isn't told.
void DovelUtil::WriteXML(const DovelNaviArrowList& value, const String& path) {
    XmlElement list{.name = "arrowList"};
    for (const DovelNaviArrowData& each : value.arrowList) {
        XmlElement data{.name = "DovelNaviArrowData"};
        data.children.add(XmlElement{.name = "index", .innerText = std::to_string(each.index)});
        data.children.add(XmlElement{.name = "title", .innerText = each.title});
        data.children.add(XmlElement{.name = "description", .innerText = each.description});
        list.children.add(std::move(data));
    }
    XmlElement root{.name = "DovelNaviArrowList"};
    root.children.add(std::move(list));
    try {
        Files::writeText(path, root.write());
    } catch (const std::exception& failure) {
        DovelLog::Log(failure.what());
    }
}

void DovelNaviArrowManager::InitData() {
    if (!initFromTitles) return;
    DovelNaviArrowList data;
    const bool fromFile = !naviData.empty();
    if (fromFile) {
        // Returns before any arrow or `arrowCount` is touched, which keeps the scene's own layout.
        if (!readNaviData(data) || data.arrowList.empty()) return;
    } else {
        for (int i = 0; i < titles.size(); ++i) data.arrowList.add({i, titles[i], ""});
    }
    arrowCount = data.arrowList.size();
    // Records go to arrows by position; their `index` isn't used here. With 4 records and 6
    // arrows, arrows 0 to 3 are shown, arrow 3 is laid out as the last, and 4 and 5 are hidden.
    for (int i = 0; i < arrows.size(); ++i) {
        if (i < arrowCount) {
            arrows[i]->node().show();
            arrows[i]->Init(i + 1 == arrowCount, fromFile);
            arrows[i]->setStatus(DovelNaviArrowCtrl::ARROW_STATUS::NORMAL);
            arrows[i]->SetData(data.arrowList[i], !fromFile);
        } else {
            arrows[i]->node().hide();
        }
    }
}

// Lays out the arrows again from the present `arrowCount`, without new texts or click listeners.
// It starts at 1, so the first arrow stays as it is.
void DovelNaviArrowManager::InitArrow() {
    for (int i = 1; i < arrows.size(); ++i) {
        if (i < arrowCount) {
            arrows[i]->node().show();
            arrows[i]->Init(i + 1 == arrowCount);
            arrows[i]->setStatus(DovelNaviArrowCtrl::ARROW_STATUS::NORMAL);
        } else {
            arrows[i]->node().hide();
        }
    }
}

void DovelNaviArrowManager::SetStep(STEP_TYPE step) {
    // Set before the loop, because `setStatus` compares each arrow with it to choose whose content
    // box opens. For step 2, arrows of steps 0 to 2 become selected and later ones plain, which
    // also ends a blink.
    currentStep = step;
    for (const Ref<DovelNaviArrowCtrl>& arrow : arrows) {
        arrow->setStatus(arrow->mStep <= step ? DovelNaviArrowCtrl::ARROW_STATUS::SELECT
                                              : DovelNaviArrowCtrl::ARROW_STATUS::NORMAL);
    }
}

void DovelNaviArrowManager::SetBlinkNextStep() {
    logInfo(">>>>SetBlinkNextStep");
    const int current = static_cast<int>(currentStep);
    // With 5 arrows counted, step 4 is the last and nothing blinks. The second test covers a bar
    // with fewer arrows than `arrowCount`.
    if (current >= arrowCount - 1 || current + 1 >= arrows.size()) return;
    arrows[current + 1]->setStatus(DovelNaviArrowCtrl::ARROW_STATUS::BLINK);
    if (arrowSounds) DovelSoundManager::Get()->PlaySound(DovelEnum::SOUND_TYPE::FX, 4, 0);
}

bool DovelNaviArrowManager::readNaviData(DovelNaviArrowList& data) const {
    if (!DovelUtil::ReadXML(naviData, data)) {
        DovelLog::Log("navi data unreadable: {0}", naviData);
        return false;
    }
    return true;
}

void DovelNaviArrowCtrl::setStatus(ARROW_STATUS value) {
    mStatus = value;
    if (animator) {
        // Both triggers are cleared first, so that one still pending from an earlier status can't
        // fire after the new one.
        animator->resetTrigger("setBlink");
        animator->resetTrigger("setIdle");
    }
    switch (value) {
        case ARROW_STATUS::NORMAL:
            if (animator) animator->setTrigger("setIdle");
            if (image) image->setSprite(sprite_normal);
            if (contentBox) contentBox->hide();
            break;
        case ARROW_STATUS::SELECT:
            if (DovelNaviArrowManager::Get()->selectReleasesWait) DovelGameManager::Get()->isPause = false;
            if (animator) animator->setTrigger("setIdle");
            if (image) image->setSprite(sprite_select);
            // Only the current step's box opens, though earlier arrows are selected too. Without a
            // description the box keeps the state it had.
            if (mData && !mData->description.empty() && contentBox) {
                contentBox->setActive(mStep == DovelNaviArrowManager::Get()->currentStep);
            }
            break;
        case ARROW_STATUS::BLINK:
            if (animator) animator->setTrigger("setBlink");
            if (contentBox) contentBox->hide();
            break;
    }
}

void DovelNaviArrowCtrl::Init(bool isLast, bool wireClick) {
    if (isLast && contentBox) {
        if (const Ref<UiRect> rect = contentBox->get<UiRect>()) rect->setOffset(Vec2(-50, -50));
    }
    if (wireClick && button) button->onClick.add({this, &DovelNaviArrowCtrl::OnClickButton});
}

void DovelNaviArrowCtrl::SetData(DovelNaviArrowData data, bool breakLines) {
    // Kept as written, even when the shown texts get line breaks; `setStatus` reads the
    // description from here.
    mData = data;
    if (breakLines) {
        SetTitle(data.title);
        SetDescription(data.description);
    } else {
        if (title) title->setText(data.title);
        if (des) des->setText(data.description);
    }
}

void DovelNaviArrowCtrl::SetTitle(const String& str) {
    if (title) title->setText(withLineBreaks(str));
}

void DovelNaviArrowCtrl::SetDescription(const String& str) {
    if (des) des->setText(withLineBreaks(str));
}

void DovelNaviArrowCtrl::OnClickButton() {
    const Ref<DovelNaviArrowManager> bar = DovelNaviArrowManager::Get();
    const Ref<DovelGameManager> game = DovelGameManager::Get();
    // Runs before the status is looked at, so these objects are reset and hidden even when the
    // click changes no step.
    if (mStep == STEP_TYPE::STEP_0) {
        const Ref<DovelObjectManager> registry = DovelObjectManager::Get();
        for (const String& name : bar->resetByFirstArrow) {
            const Ref<Node> object = registry->GetKavel(name);
            if (const Ref<Animator> each = object ? object->get<Animator>() : Ref<Animator>()) each->rebind();
        }
        for (const String& name : bar->hiddenByFirstArrow) {
            if (const Ref<Node> object = registry->GetKavel(name)) object->hide();
        }
    }
    switch (mStatus) {
        case ARROW_STATUS::SELECT:
            // Both returns also skip the click sound at the end.
            if (!game->CheckStepComplete(static_cast<int>(mStep))) return;
            if (mStep == bar->currentStep && !bar->replaysCurrentStep) return;
            // The bar moves first, since `ChangeStep` reads the step to play from it.
            bar->SetStep(mStep);
            game->ChangeStep();
            break;
        // Clears the pause directly instead of calling `ReleaseWait`, so a click while no wait is
        // held isn't remembered for the next one. The bar itself doesn't move here.
        case ARROW_STATUS::BLINK: game->isPause = false; break;
        case ARROW_STATUS::NORMAL: break;
    }
    if (bar->arrowSounds) DovelSoundManager::Get()->PlaySound(DovelEnum::SOUND_TYPE::FX, 5, 0);
}

}  // namespace vq::app::event_task
