#pragma once

namespace tolvy {

class ValueStore;

/// Fills the lowest layer of the settings.
void initDefaultValues(ValueStore& defaults);

} // namespace tolvy
