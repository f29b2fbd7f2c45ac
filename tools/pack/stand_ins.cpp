/*
 * Reaches VideoClip through its registered type and through an Asset reference; for any other
 * asset the cast throws std::bad_cast.
 */
#include "tools/pack/stand_ins.h"

#include "engine/media/video_clip.h"
#include "tools/pack/packed_lesson.h"

namespace vq::pack {

const TypeInfo& videoClipType() { return *TypeInfo::find(typeid(VideoClip)); }

std::string standInVideo(const Asset& clip) { return dynamic_cast<const VideoClip&>(clip).encodeStandIn(); }

FileMap datasetsOf(const std::vector<PackedLesson>&) { return {}; }

}  // namespace vq::pack
