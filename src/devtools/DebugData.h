#pragma once

#include "core/settings/AppSettings.h"

namespace tolvy {

/// What the debug scene shows of the stored data, exports and deletes. No secret gets out through it. Each action
/// tells whether all of it worked.
class DebugData {
public:
    /// One layer of the settings, with its secrets masked.
    static ValueStore::Entries getShownSettings(AppSettings::Layer layer);
    /// Writes the log and the user's settings to external storage.
    static bool exportAll();
    /// Deletes the downloaded files and the server's entities.
    static bool clearCaches();
    /// Also forgets the invited friends, the user's settings and their credentials.
    static bool clearAll();
};

} // namespace tolvy
