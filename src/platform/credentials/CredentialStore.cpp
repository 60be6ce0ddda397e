/*
 * Keeps named secrets in a map in memory and mirrors it to one encrypted file. The first use loads
 * the file; later reads come from the map, and each `set` saves the whole map again. A key is made
 * only when there is something to save and no usable key, so reading never creates one.
 */
#include "platform/credentials/CredentialStore.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/services/Files.h"

#include <cstdlib>
#include <map>
#include <sodium.h>

namespace tolvy {
namespace {

using Secrets = std::map<std::string, std::string>;

// The store is a nonce followed by a secret box. The box holds names and secrets in turn, each behind its length.
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication tag, so a file must be longer than 40 bytes to hold
// any field.
constexpr size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;
constexpr size_t kLengthBytes = 4;

std::string storePath()
{
    return Files::writableFolder() + "credentials";
}

std::string keyFolder()
{
    // The XDG rules have relative paths ignored, so only an absolute one is taken.
    if (const char* chosen = std::getenv("XDG_CONFIG_HOME"); chosen && chosen[0] == '/')
        return chosen;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

/// In no folder of the app's name, so that it is outside the writable folder even where data and settings share a home.
std::string keyPath()
{
    return keyFolder() + "/tolvy.key";
}

/// Empty when there is no usable key.
Bytes readKey()
{
    const Bytes key = Files::read(keyPath());
    return key.size() == crypto_secretbox_KEYBYTES ? key : Bytes();
}

Bytes makeKey()
{
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // The key is handed out only once it is on disk; a store sealed under an unsaved key could not
    // be opened on the next run.
    return Files::createFolder(keyFolder()) && Files::write(keyPath(), key) ? key : Bytes();
}

void appendField(Bytes& bytes, const std::string& field)
{
    // Lowest byte first, as `takeField` expects: a length of 300 is written as 44, 1, 0, 0.
    for (size_t place = 0; place < kLengthBytes; ++place)
        bytes.push_back(static_cast<uint8_t>(field.size() >> (8 * place)));
    bytes.insert(bytes.end(), field.begin(), field.end());
}

// Moves `rest` past the field it reads. The length is checked against what is left before copying,
// so a cut-off field returns false and leaves `field` as it was.
bool takeField(std::span<const uint8_t>& rest, std::string& field)
{
    if (rest.size() < kLengthBytes)
        return false;
    size_t length = 0;
    for (size_t place = 0; place < kLengthBytes; ++place)
        length |= size_t{rest[place]} << (8 * place);
    rest = rest.subspan(kLengthBytes);
    if (rest.size() < length)
        return false;
    field.assign(rest.begin(), rest.begin() + static_cast<ptrdiff_t>(length));
    rest = rest.subspan(length);
    return true;
}

Secrets load()
{
    const Bytes key = readKey();
    const Bytes file = Files::read(storePath());
    if (sodium_init() < 0 || key.empty() || file.size() <= kOverheadBytes)
        return {};
    Bytes plain(file.size() - kOverheadBytes);
    // The box is authenticated: a wrong key or a changed byte fails here, before any field is
    // parsed.
    if (crypto_secretbox_open_easy(plain.data(), &file[kNonceBytes], file.size() - kNonceBytes, file.data(),
                                   key.data()))
        return {};

    Secrets secrets;
    std::span<const uint8_t> rest = plain;
    for (std::string name, secret; takeField(rest, name) && takeField(rest, secret);)
        secrets[name] = secret;
    return secrets;
}

bool save(const Secrets& secrets)
{
    if (secrets.empty())
        return !Files::isFile(storePath()) || Files::removeFile(storePath());
    if (sodium_init() < 0)
        return false;
    Bytes key = readKey();
    if (key.empty())
        key = makeKey();
    if (key.empty())
        return false;

    Bytes plain;
    for (const auto& [name, secret] : secrets) {
        appendField(plain, name);
        appendField(plain, secret);
    }
    Bytes file(kOverheadBytes + plain.size());
    // A nonce must not repeat under one key, so each save draws a new one and puts it in front of
    // the box for `load`.
    randombytes_buf(file.data(), kNonceBytes);
    crypto_secretbox_easy(&file[kNonceBytes], plain.data(), plain.size(), file.data(), key.data());
    return Files::write(storePath(), file);
}

Secrets& secrets()
{
    static auto* shared = new Secrets(load());
    return *shared;
}

} // namespace

std::string CredentialStore::get(const std::string& name)
{
    // `find` rather than `[]`, which would add an empty entry that the next save writes out.
    const auto found = secrets().find(name);
    return found == secrets().end() ? std::string() : found->second;
}

bool CredentialStore::set(const std::string& name, const std::string& secret)
{
    if (secret.empty())
        secrets().erase(name);
    else
        secrets()[name] = secret;
    if (save(secrets()))
        return true;
    engineLog("CredentialStore::set can't save the store");
    return false;
}

} // namespace tolvy
