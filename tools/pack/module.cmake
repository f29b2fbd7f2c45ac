vq_module(GROUP PACK PACKAGES yaml-cpp libzip libcrypto fmt)
