#pragma once

#include "engine/net/http_request.h"
#include "engine/net/network.h"
