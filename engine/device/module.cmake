vq_module(PACKAGES sdl2)
