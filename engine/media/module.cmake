vq_module(PACKAGES sdl2 LIBRARIES ${CMAKE_DL_LIBS})

# These are loaded on first use, so only their headers are needed here.
pkg_check_modules(media_headers REQUIRED QUIET libavcodec libavformat libavutil libswresample libswscale espeak-ng)
target_include_directories(engine_media SYSTEM PRIVATE ${media_headers_INCLUDE_DIRS})
