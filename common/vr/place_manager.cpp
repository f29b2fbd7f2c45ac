/*
 * Brings in the first place's titles one after another at the start, then answers a change of
 * place by scaling titles and swapping the sky.
 */
#include "common/vr/place_manager.h"

namespace vq::app {

Routine VRManager::ShowStartMotion() {
    co_await seconds(1);
    for (const Ref<UiRect>& title : place01UI) {
        tween::scale(title, 1, 0.3f).ease(Ease::OutBack);
        co_await seconds(0.2f);
    }
}

void VRManager::scaleTitles(const List<Ref<UiRect>>& titles, bool shown) {
    for (const Ref<UiRect>& title : titles) {
        tween::scale(title, shown ? 1 : 0, 0.4f).ease(shown ? Ease::OutBack : Ease::InBack).delay(shown ? 0.8f : 0);
    }
}

void VRManager::goTo(int place, Shared<Material> sky) {
    const List<Ref<UiRect>>* const titles[] = {&place01UI, &place02UI, &place03UI, &place04UI};
    // Any other count leaves the titles alone, but the sky still changes.
    if (titleLength >= 2 && titleLength <= 4) {
        for (int each = 0; each < titleLength; ++each) scaleTitles(*titles[each], each == place);
    }
    run(ChangeMaterial(sky));
}

Routine VRManager::ChangeMaterial(Shared<Material> sky) {
    // Old titles have shrunk after 0.4 seconds and new ones start at 0.8, so the sky changes
    // between the two.
    co_await seconds(0.5f);
    Environment::current()->sky = sky;
}

}  // namespace vq::app
