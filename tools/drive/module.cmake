vq_module(GROUP DRIVE)
