/*
 * Wraps libsodium's base64 conversion, sizing each buffer for the longest result and then trimming
 * it.
 */
#include "platform/credentials/Base64.h"

#include <sodium.h>

namespace tolvy {

std::string Base64::encode(const std::string& bytes)
{
    // The length counts a closing zero byte, which `pop_back` removes: 3 bytes become 4 characters
    // in a buffer of 5.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

std::string Base64::decode(const std::string& text)
{
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(failed ? 0 : length);
    return bytes;
}

} // namespace tolvy
