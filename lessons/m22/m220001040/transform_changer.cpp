#include "lessons/m22/m220001040/transform_changer.h"

namespace vq::app::m220001040 {

namespace {

/// Sets what the lists hold at that index; an index beyond a list is logged and skipped.
void place(const Ref<Node>& target, const List<Vec3>& positions, const List<Vec3>& scales, int index,
           const Component& user) {
    if (!target) return;
    if (checkIndex(positions, index, user)) target->setLocalPosition(positions[index]);
    if (checkIndex(scales, index, user)) target->setLocalScale(scales[index]);
}

}  // namespace

void m220001040_transformChanger_G::apply(int index) {
    place(m_targetObj1, m_Obj1pos, m_Obj1scale, index, *this);
    place(m_targetObj2, m_Obj2pos, m_Obj2scale, index, *this);
}

void m220001040_transformChanger_G::OnClick(int m_indexTemp) {
    m_index = m_indexTemp;
    apply(m_index);
}

}  // namespace vq::app::m220001040
