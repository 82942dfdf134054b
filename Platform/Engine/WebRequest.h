#pragma once
// An HTTP(S) GET or form POST on libcurl, sent without blocking the main thread: SendWebRequest hands
// the transfer to the web thread and returns the operation that completes with it. TLS peer and host
// verification are always on; certificate handlers can only narrow what passes. A GET may also read
// a local file: file://, a plain absolute path, or a package address "jar:file://X!/assets/P", which
// reads X/StreamingAssets/P.

#include "Engine/CertificateHandler.h"
#include "Engine/DownloadHandler.h"
#include "Engine/WebRequestAsyncOperation.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token { };

public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    WebRequest(Token, std::string url, std::string method, std::string body);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The fields, in the order given, as an "application/x-www-form-urlencoded" body.
    static std::shared_ptr<WebRequest> Post(std::string url, const FormFields& fields);

    // Once per request; the operation completes (on the web thread) when the transfer has ended.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return done_.load(); }
    // The HTTP status once done; 0 before, and when no response arrived.
    int64_t responseCode() const;
    // Empty when the request succeeded; else why not: the transfer's failure, or the status line of a
    // response of 400 and above.
    std::string error() const;
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return downloadHandler_; }

    // Seconds the whole transfer may take before it fails with kTimedOut; 0 for no limit. Set it
    // before sending.
    int32_t timeout = 0;
    static constexpr const char* kTimedOut = "Request timeout";

    // This request's own say over the server certificate; set it before sending.
    std::shared_ptr<CertificateHandler> certificateHandler;

    // A say over the server certificate of every request sent from now on (none: the standard
    // validation alone).
    static void SetServerCertificateHandler(std::shared_ptr<CertificateHandler> handler);
    static std::shared_ptr<CertificateHandler> serverCertificateHandler();
    // The CA certificates (a PEM file) that server chains are checked against, for requests sent from
    // now on; "" for the system's store.
    static void SetTrustStore(std::string caFile);
    static std::string trustStore();

private:
    struct Transfer;

    void Finish(Transfer& transfer, int code);

    const std::string url_;
    const std::string method_;
    const std::string body_;
    const std::shared_ptr<DownloadHandler> downloadHandler_ = std::make_shared<DownloadHandler>();
    bool sent_ = false;
    // Written once by the web thread before done_ is set, read only after.
    int64_t responseCode_ = 0;
    std::string error_;
    std::atomic<bool> done_ {false};
};

} // namespace Engine
