vq_module(PACKAGES bullet LIBRARIES box2d Recast Detour)
