#pragma once

#include "network/data/ErrorRecords.h"

namespace tolvy {

/// Words a refusal of the server: its own message when it sent one, otherwise ours for its code.
class GeneralErrorMessages {
public:
    static std::string get(const JoinTableFailedData* refusal);
    static std::string get(const CreateTableFailedData* refusal);
    static std::string get(const PlaceCuocFailureData* refusal);
    static std::string get(const ClaimWinCuocFailureData* refusal);
    static std::string get(const MaNhanQuaInvalidData* refusal);

    /// The name of a money channel.
    static std::string channelName(int room);
};

} // namespace tolvy
