vq_module(PACKAGES egl glesv2 stb freetype2 harfbuzz tinygltf zlib)
# The standard library's own stable_sort calls something that it deprecates.
target_compile_options(engine_render PRIVATE -Wno-deprecated-declarations)
