#pragma once
// A say over a TLS server's certificate. It is asked only after the standard validation of the chain
// and the host name has passed, so it can turn a certificate down but never let a failed one through.
// The base accepts every certificate that passed: that is the standard policy on its own.

#include <cstdint>
#include <span>

namespace Engine {

class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    // The server's own certificate, DER. Called on the thread that runs the transfer, so it keeps no
    // state that the main thread touches.
    virtual bool ValidateCertificate(std::span<const uint8_t> /*certificateData*/) { return true; }
};

} // namespace Engine
