vq_module(PACKAGES libzip)
