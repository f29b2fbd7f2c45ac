#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300013, "한탄강 주상절리길", "c000300013_hantangang")
