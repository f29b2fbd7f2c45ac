#include "tools/pack/stand_ins.h"

#include "tools/pack/packed_lesson.h"

namespace vq::pack {

const TypeInfo& videoClipType() { throw std::runtime_error("this build cannot make videos"); }

std::string standInVideo(const Asset&) { throw std::runtime_error("this build cannot make videos"); }

FileMap datasetsOf(const std::vector<PackedLesson>&) { return {}; }

}  // namespace vq::pack
