#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300999, "봉산탈춤 한마당", "BongsanTalchum")
