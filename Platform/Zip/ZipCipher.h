#pragma once
// The classic zip password scheme (the traditional PKWARE stream cipher), done here because the
// packaged minizip's own one writes headers that other unzip tools reject as a wrong password.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Zip {

class ZipCipher {
public:
    static constexpr size_t kHeaderSize = 12;

    explicit ZipCipher(std::string_view password);

    // The encryption header for an entry whose check byte is `check` (the CRC's high byte).
    std::array<uint8_t, kHeaderSize> Header(uint8_t check);
    void Encrypt(uint8_t* data, size_t size);
    void Decrypt(uint8_t* data, size_t size);

private:
    uint8_t Stream() const;
    void Update(uint8_t plain);

    uint32_t keys_[3];
};

} // namespace Zip
