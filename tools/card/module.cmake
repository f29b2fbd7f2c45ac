vq_module(GROUP PACK)
