#pragma once
// The failure of a cipher operation (a bad padding, a damaged or foreign ciphertext).

#include <stdexcept>
#include <string>

namespace vq {

struct CryptographicError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace vq
