// A table on one line, for diagnostics.
#pragma once

#include "core/namespace.h"
#include "platform/storage/jsonstore.h"

namespace lumka {

std::string tostring(const Json& table);

}  // namespace lumka
