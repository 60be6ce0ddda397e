#pragma once

#include "core/text/R.h"
#include "ids/HostName.h"

namespace tolvy {

constexpr const char* kMainActivityClass = "k/vn/tolvy/MainActivity";

/// A method name or signature of the host. The host ships with the client, so the server has no say in these: it could
/// otherwise turn the opening of a link into the writing of a file.
inline std::string hostText(HostName name)
{
    return R::text(name, true);
}

} // namespace tolvy
