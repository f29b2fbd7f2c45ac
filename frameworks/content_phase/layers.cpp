/*
 * Remembers which physics layers ignore each other, so that a scene can switch to its own
 * collision matrix and a later one can switch back. One shared instance holds the starting pairs
 * (Alpha), the bus pairs (Omega) and a copy of the whole matrix; the two `wake` methods fill what
 * is still missing and then apply a list. The starting state has to be recorded before Omega is
 * applied. The raycaster at the end is independent of this and turns physics hits into pointer
 * hits.
 */
#include "frameworks/content_phase/layers.h"

namespace vq::app::content_phase {

Remember_LayerMask_To_Ignore::Remember_LayerMask_To_Ignore() { logInfo("생성자"); }

Remember_LayerMask_To_Ignore& Remember_LayerMask_To_Ignore::INSTANCE() {
    static Remember_LayerMask_To_Ignore instance;
    return instance;
}

void Remember_LayerMask_To_Ignore::keepWholeMatrix() {
    // A second call before the restore must not replace the kept state with an already changed
    // one.
    if (keptWhole_) return;
    for (int a = 0; a < 32; ++a) {
        // Stores "ignored", the inverse of `layersMeet`, in the form `ignoreLayers` takes back.
        for (int b = 0; b < 32; ++b) whole_[a * 32 + b] = !Physics::layersMeet(a, b);
    }
    keptWhole_ = true;
}

void Remember_LayerMask_To_Ignore::restoreWholeMatrix() {
    if (!keptWhole_) return;
    for (int a = 0; a < 32; ++a) {
        // A pair is the same in either order, so starting at `a` covers them all in 528 calls
        // instead of 1024.
        for (int b = a; b < 32; ++b) Physics::ignoreLayers(a, b, whole_[a * 32 + b]);
    }
    keptWhole_ = false;
}

void Remember_LayerMask_To_Ignore::Remember_Alpha_Automatically() {
    logInfo("초기상태로서 기억한다");
    keepWholeMatrix();
    List_Element_Double_Alpha.clear();
    for (int i = 0; i < 24; ++i) {
        for (int j = 0; j < 24 - i; ++j) {
            if (i == j) continue;
            List_Element_Double_Alpha.add({i + 8, j + 8, !Physics::layersMeet(i + 8, j + 8)});
        }
    }
}

void Remember_LayerMask_To_Ignore::Remember_Omega_For_Bus() {
    // Each entry is one layer and the layers it is paired with; 16 is paired with itself.
    static const std::pair<int, List<int>> pairs[] = {
        {0, {15, 16, 17}},      {1, {15, 16, 17}},  {2, {15}},          {4, {15, 16, 17}},
        {5, {15, 16, 17}},      {8, {13, 14, 15}},  {11, {13, 14, 15}}, {13, {15, 16, 17}},
        {14, {15, 16, 17, 18}}, {15, {16, 17, 18}}, {16, {16}},         {17, {17, 18}},
    };
    // Emptied first, so that repeating the call doesn't pile up duplicates.
    Clear_List_Omega();
    for (const auto& [y, xs] : pairs) {
        for (int x : xs) Add_Remember_Ignored_Omega(y, x);
    }
}

void Remember_LayerMask_To_Ignore::Set_Layer_Collision_Matrix_By_Alpha() {
    for (const Element_Double& each : List_Element_Double_Alpha) Physics::ignoreLayers(each.Y, each.X, each.IGNORED);
}

void Remember_LayerMask_To_Ignore::Set_Layer_Collision_Matrix_By_Omega() {
    // Comes before the loop, while the matrix is still unchanged.
    keepWholeMatrix();
    for (const Element_Double& each : List_Element_Double_Omega) Physics::ignoreLayers(each.Y, each.X, each.IGNORED);
}

void restoreLayerPairs() { Remember_LayerMask_To_Ignore::INSTANCE().Set_Layer_Collision_Matrix_By_Alpha(); }

void Set_LayerMask_Matrix_For_Bus::wake() {
    Remember_LayerMask_To_Ignore& memory = Remember_LayerMask_To_Ignore::INSTANCE();
    if (!memory.INITIALIZED_ALPHA()) {
        logInfo("초기상태로서 LayerMask Matrix 기억");
        memory.Remember_Alpha_Automatically();
        memory.setInitializedAlpha(true);
    }
    if (!memory.INITIALIZED_OMEGA()) {
        memory.Remember_Omega_For_Bus();
        memory.setInitializedOmega(true);
    }
    memory.Set_Layer_Collision_Matrix_By_Omega();
    logInfo("현재 SCENE 에서 사용할 수 있는 LayerMask Matrix 로 변경");
}

void Set_LayerMask_Matrix_For_Reset::wake() {
    Remember_LayerMask_To_Ignore& memory = Remember_LayerMask_To_Ignore::INSTANCE();
    // If this wakes first, the current matrix becomes the starting state and applying it changes
    // nothing.
    if (!memory.INITIALIZED_ALPHA()) {
        logInfo("LayerMask Matrix 초기상태로 기억한다");
        memory.Remember_Alpha_Automatically();
        memory.setInitializedAlpha(true);
    }
    logInfo("LayerMask Matrix 초기상태로 변경한다");
    restoreLayerPairs();
}

void Frax_CustomRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    const Ref<Camera> camera = eventCamera();
    if (!camera) return;
    const Ray ray = event.rayThrough(*camera);
    List<RayHit> found = Physics::raycastAll(ray, distance, finalMask());
    // Sorted nearest first, because the order of hits from `raycastAll` is not one to rely on.
    found.sort([](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    for (const RayHit& each : found) {
        PointerHit hit;
        hit.node = each.node;
        hit.raycaster = this;
        hit.distance = each.distance;
        // Counts the hits already in the list too: with two present, the first one added here gets
        // index 2.
        hit.index = int(hits.size());
        hit.worldPosition = each.point;
        hit.worldNormal = each.normal;
        hit.screenPosition = event.position;
        hits.add(hit);
    }
}

}  // namespace vq::app::content_phase
