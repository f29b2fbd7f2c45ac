vq_module(PACKAGES libcurl)
