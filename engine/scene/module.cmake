vq_module()
