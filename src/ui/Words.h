#pragma once

#include "core/text/R.h"

#include <string>

namespace tolvy {

/// Something to show, given as a row of the text table or as the text itself.
struct Words : std::string {
    Words() = default;
    Words(Text id) : std::string(R::text(id)) {}
    Words(std::string text) : std::string(std::move(text)) {}
    Words(const char* text) : std::string(text) {}
};

} // namespace tolvy
