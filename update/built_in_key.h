#pragma once

#include <string_view>

namespace brastelin {

// The public key whose signature an update must carry (base64 Ed25519). Its secret half stays
// with whoever publishes updates, who signs each one with `brastelin-sign sign`.
inline constexpr std::string_view BuiltInUpdateKeyBase64 =
    "69m6+04n+B3fhRnrg0LTfo7c+l64LtraEqiTV1JmV2w=";

} // namespace brastelin
