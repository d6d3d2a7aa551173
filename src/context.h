#pragma once

#include "build_settings.h"

#include <host/context.h>

host::Context build_context(const BuildSettings& settings);
