#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brastelin {

// Where LoadSettings reads its keys. No settings file is written yet, so every key is missing
// and takes the fallback it is read with, exactly as with no file at all.
class SettingsReader {
public:
    int32_t ReadInteger(std::string_view /*key*/, int32_t fallback) const { return fallback; }

    std::string ReadString(std::string_view /*key*/, std::string_view fallback) const {
        return std::string(fallback);
    }
};

} // namespace brastelin
