// URL-safe base64 (RFC 4648 section 5: '-' and '_', no padding), so that binary data can stand
// in a URL fragment as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

std::string Base64UrlEncode(std::string_view bytes);

// The bytes, or nothing when text holds a character outside the alphabet or has an impossible
// length. Padding '=' at the end is accepted.
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace engine::codec
