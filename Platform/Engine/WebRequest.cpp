#include "Engine/WebRequest.h"

#include "Engine/WebTransferRunner.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace Engine {

namespace {

constexpr const char* kAlreadySent = "the web request has already been sent";
constexpr const char* kCertificateRejected = "the server certificate was rejected";
constexpr const char* kCannotStart = "the web request could not be set up";
constexpr const char* kProtocols = "http,https,file";
// A redirect never leads to a local file.
constexpr const char* kRedirectProtocols = "http,https";
constexpr long kMaxRedirects = 32;
constexpr long kHttpErrorFirst = 400;

struct StackSettings {
    // Set by any thread, read by the thread that sends a request.
    std::mutex mutex;
    std::shared_ptr<CertificateHandler> serverCertificateHandler;
    std::string trustStore;
};

StackSettings& settings()
{
    static StackSettings stack;
    return stack;
}

std::string Escaped(const std::string& text)
{
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    if (!escaped) throw std::runtime_error(kCannotStart);
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

// A file path as the path of a file:// address, each byte outside the plain set escaped.
std::string FileUrl(std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~!$&'()*+,;=:@", c))
            url += char(c);
        else
            url.append({'%', kHex[c >> 4], kHex[c & 15]});
    }
    return url;
}

// The address curl is given. A package address "jar:file://X!/assets/P" reads the file P of the
// streaming assets that the application folder X holds on this machine (X/StreamingAssets/P), the
// way an Android package X holds them under assets/; a plain absolute path reads that file.
std::string TransferUrl(const std::string& url)
{
    constexpr std::string_view kJar = "jar:file://";
    constexpr std::string_view kAssets = "!/assets/";
    if (url.starts_with(kJar)) {
        size_t bang = url.find(kAssets, kJar.size());
        if (bang == std::string::npos) return url;
        std::string folder = url.substr(kJar.size(), bang - kJar.size());
        return FileUrl(folder + "/StreamingAssets/" + url.substr(bang + kAssets.size()));
    }
    if (url.starts_with('/')) return FileUrl(url);
    return url;
}

// Unknown counts as HTTPS, so a missing certificate is never taken for plain HTTP.
bool IsHttps(CURL* easy)
{
    const char* scheme = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme) != CURLE_OK || !scheme) return true;
    return strcasecmp(scheme, "https") == 0;
}

// The server's certificate in DER, or empty when there is none to be had.
std::vector<uint8_t> ServerCertificate(const curl_tlssessioninfo& tls)
{
    if (tls.backend != CURLSSLBACKEND_OPENSSL || !tls.internals) return {};
    X509* certificate = SSL_get1_peer_certificate(static_cast<SSL*>(tls.internals));
    if (!certificate) return {};
    unsigned char* der = nullptr;
    const int length = i2d_X509(certificate, &der);
    X509_free(certificate);
    if (length <= 0) return {};
    std::vector<uint8_t> bytes(der, der + length);
    OPENSSL_free(der);
    return bytes;
}

} // namespace

// What the web thread works with: it owns the easy handle and keeps the request and its operation alive
// until the transfer has ended.
struct WebRequest::Transfer {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebRequestAsyncOperation> operation;
    std::vector<std::shared_ptr<CertificateHandler>> handlers;
    std::string trustStore;
    std::string url;
    std::unique_ptr<CURL, void (*)(CURL*)> easy {curl_easy_init(), curl_easy_cleanup};
    std::vector<uint8_t> received;
    std::string statusLine;
    bool rejected = false;
    char errorText[CURL_ERROR_SIZE] = {};

    bool Configure();

    static size_t OnBody(char* data, size_t size, size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.received.insert(transfer.received.end(), data, data + size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
                line.remove_suffix(1);
            static_cast<Transfer*>(self)->statusLine = line;
        }
        return size * count;
    }

    // Runs once the connection is up, so after curl's own chain and host-name checks have passed, and
    // before anything of the request is sent.
    static int BeforeRequest(void* self, char*, char*, int, int)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.handlers.empty() || transfer.Accepts()) return CURL_PREREQFUNC_OK;
        transfer.rejected = true;
        return CURL_PREREQFUNC_ABORT;
    }

    bool Accepts() const
    {
        const curl_tlssessioninfo* tls = nullptr;
        if (curl_easy_getinfo(easy.get(), CURLINFO_TLS_SSL_PTR, &tls) != CURLE_OK || !tls) return false;
        if (!tls->internals) return !IsHttps(easy.get());
        const std::vector<uint8_t> certificate = ServerCertificate(*tls);
        if (certificate.empty()) return false;
        // A handler's exception must not unwind through curl; it counts as a no.
        try {
            for (const auto& handler : handlers) {
                if (!handler->ValidateCertificate(certificate)) return false;
            }
        } catch (...) {
            return false;
        }
        return true;
    }
};

bool WebRequest::Transfer::Configure()
{
    CURL* e = easy.get();
    bool ok = e != nullptr;
    auto set = [&](CURLoption option, auto value) {
        if (ok) ok = curl_easy_setopt(e, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (request->timeout > 0) set(CURLOPT_TIMEOUT_MS, long(request->timeout) * 1000L);
    if (!trustStore.empty()) {
        set(CURLOPT_CAINFO, trustStore.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (request->method_ == "POST") {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request->body_.size()));
        set(CURLOPT_POSTFIELDS, request->body_.c_str());
    }
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_PREREQFUNCTION, &Transfer::BeforeRequest);
    set(CURLOPT_PREREQDATA, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, errorText);
    return ok;
}

WebRequest::WebRequest(Token, std::string url, std::string method, std::string body)
    : url_(std::move(url))
    , method_(std::move(method))
    , body_(std::move(body))
{
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::make_shared<WebRequest>(Token {}, std::move(url), "GET", "");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escaped(name) + '=' + Escaped(value);
    }
    return std::make_shared<WebRequest>(Token {}, std::move(url), "POST", std::move(body));
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest()
{
    if (sent_) throw std::runtime_error(kAlreadySent);
    sent_ = true;
    WebTransferRunner& runner = WebTransferRunner::Instance();
    auto transfer = std::make_shared<Transfer>();
    transfer->request = shared_from_this();
    transfer->url = TransferUrl(url_);
    transfer->operation = std::make_shared<WebRequestAsyncOperation>(transfer->request);
    {
        std::lock_guard lock(settings().mutex);
        if (settings().serverCertificateHandler) transfer->handlers.push_back(settings().serverCertificateHandler);
        transfer->trustStore = settings().trustStore;
    }
    if (certificateHandler) transfer->handlers.push_back(certificateHandler);
    if (!transfer->Configure()) {
        std::snprintf(transfer->errorText, sizeof transfer->errorText, "%s", kCannotStart);
        Finish(*transfer, CURLE_FAILED_INIT);
        return transfer->operation;
    }
    runner.Add(transfer->easy.get(), [transfer](CURLcode result) { transfer->request->Finish(*transfer, result); });
    return transfer->operation;
}

int64_t WebRequest::responseCode() const
{
    return isDone() ? responseCode_ : 0;
}

std::string WebRequest::error() const
{
    return isDone() ? error_ : std::string();
}

void WebRequest::Finish(Transfer& transfer, int code)
{
    long status = 0;
    if (transfer.easy) curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    if (code == CURLE_OK) {
        if (status >= kHttpErrorFirst)
            error_ = transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
    } else if (transfer.rejected) {
        error_ = kCertificateRejected;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        error_ = kTimedOut;
    } else {
        error_ = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(CURLcode(code));
    }
    downloadHandler_->Complete(std::move(transfer.received));
    done_.store(true);
    transfer.operation->Complete();
}

void WebRequest::SetServerCertificateHandler(std::shared_ptr<CertificateHandler> handler)
{
    std::lock_guard lock(settings().mutex);
    settings().serverCertificateHandler = std::move(handler);
}

std::shared_ptr<CertificateHandler> WebRequest::serverCertificateHandler()
{
    std::lock_guard lock(settings().mutex);
    return settings().serverCertificateHandler;
}

void WebRequest::SetTrustStore(std::string caFile)
{
    std::lock_guard lock(settings().mutex);
    settings().trustStore = std::move(caFile);
}

std::string WebRequest::trustStore()
{
    std::lock_guard lock(settings().mutex);
    return settings().trustStore;
}

} // namespace Engine
