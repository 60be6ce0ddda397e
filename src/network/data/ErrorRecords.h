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

struct CreateTableFailedData : Record<CreateTableFailedData, GeneralErrorData> {
    using Record::Record;
};

struct JoinTableFailedData : Record<JoinTableFailedData, GeneralErrorData> {
    static constexpr int8_t kCannotCoverBet = 6;

    using Record::Record;
};

struct MaNhanQuaInvalidData : Record<MaNhanQuaInvalidData, GeneralErrorData> {
    using Record::Record;
};

struct ClaimWinCuocFailureData : Record<ClaimWinCuocFailureData, GeneralErrorData> {
    using Record::Record;
};

struct PlaceCuocFailureData : Record<PlaceCuocFailureData, GeneralErrorData> {
    using Record::Record;
};

} // namespace tolvy
