#pragma once

namespace tolvy {

/// Installs the hooks through which a lower layer calls a higher one.
void wireLayers();

} // namespace tolvy
