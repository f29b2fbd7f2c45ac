vq_module(PACKAGES spdlog pugixml)
