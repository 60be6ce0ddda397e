#pragma once

#include "network/data/Record.h"

namespace tolvy {

/// Why the server refused a request. The message is empty when it leaves the wording to the client.
struct GeneralErrorData : Record<GeneralErrorData> {
    GeneralErrorData() = default;
    GeneralErrorData(int8_t code, std::string message) : code(code), message(std::move(message)) {}

    void describe(Fields& wire) override;

    int8_t code = 0;
    std::string message;
};

// Each request has a refusal of its own type, because the codes mean different things.

/// Why a table was not opened.
struct CreateTableFailedData : Record<CreateTableFailedData, GeneralErrorData> {
    using Record::Record;
};

/// Why the player could not sit down at a table.
struct JoinTableFailedData : Record<JoinTableFailedData, GeneralErrorData> {
    static constexpr int8_t kCannotCoverBet = 6;

    using Record::Record;
};

/// Why a gift code was refused.
struct MaNhanQuaInvalidData : Record<MaNhanQuaInvalidData, GeneralErrorData> {
    using Record::Record;
};

/// Why the winnings of a football bet could not be claimed.
struct ClaimWinCuocFailureData : Record<ClaimWinCuocFailureData, GeneralErrorData> {
    using Record::Record;
};

/// Why a football bet was refused.
struct PlaceCuocFailureData : Record<PlaceCuocFailureData, GeneralErrorData> {
    using Record::Record;
};

} // namespace tolvy
