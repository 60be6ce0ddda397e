#pragma once

namespace tolvy {

/// How the player last logged in. The numbers are stored in the settings.
enum class LoginKind { Device = 0, Facebook = 1, Account = 2 };

// What the server accepts as a name and as a password. Lengths are in bytes.
inline constexpr int kLongestName = 14;
inline constexpr int kShortestPassword = 6;
inline constexpr int kLongestPassword = 20;
inline constexpr const char* USERNAME_VALIDATION = "[A-Za-z0-9]+";
/// Matches a name that holds none of the reserved words in lower case.
inline constexpr const char* USERNAME_FORBIDDEN = "^((?!admin)(?!hethong)(?!quantri)(?!tolvy).)*$";
inline constexpr const char* PASSWORD_VALIDATION = R"([A-Za-z0-9!@$%^&*()_+{}|:"<>?\-=\[\]\\;',/.]+)";

} // namespace tolvy
