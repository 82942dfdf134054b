/*
 * Builds two separate two-level chains in memory, writes them out, and keeps one leaf in DER form
 * for comparison. Everything happens in the constructor: Issue makes and signs a certificate, with
 * an authority made before the leaf it signs, then the write helpers store the results. Both
 * leaves carry the same host name, so a client that loads only caFile can tell them apart by
 * issuer, not by name. A failed step that goes through Check throws, so a test does not go on with
 * a half-made set.
 */
#pragma once
// Certificates made at test time with OpenSSL: a test authority with a server certificate for
// "localhost" that it signs, and a second authority that nobody trusts with one of its own, written as
// PEM files for a TLS server and for a client's trust store.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TestCertificates {
public:
    explicit TestCertificates(const std::filesystem::path& folder)
        : caFile(folder / "ca.pem")
        , serverChain(folder / "server.pem")
        , serverKey(folder / "server-key.pem")
        , rogueChain(folder / "rogue.pem")
        , rogueKey(folder / "rogue-key.pem")
    {
        const Issued authority = Issue("Seashell Test CA", nullptr, "");
        const Issued server = Issue("localhost", &authority, "localhost");
        const Issued rogueAuthority = Issue("Rogue Test CA", nullptr, "");
        const Issued rogue = Issue("localhost", &rogueAuthority, "localhost");
        WriteCertificates(caFile, {authority.certificate.get()});
        // The leaf comes first and its issuer after it, the order in which OpenSSL reads a chain
        // file.
        WriteCertificates(serverChain, {server.certificate.get(), authority.certificate.get()});
        WriteKey(serverKey, server.key.get());
        WriteCertificates(rogueChain, {rogue.certificate.get(), rogueAuthority.certificate.get()});
        WriteKey(rogueKey, rogue.key.get());
        unsigned char* der = nullptr;
        // Given a null pointer, i2d_X509 allocates the buffer itself and returns its length; the
        // bytes are copied out before OPENSSL_free releases it.
        const int length = i2d_X509(server.certificate.get(), &der);
        Check(length > 0, "DER");
        serverDer.assign(der, der + length);
        OPENSSL_free(der);
    }

    // The test authority, as a trust store.
    std::filesystem::path caFile;
    // "localhost", signed by the test authority.
    std::filesystem::path serverChain;
    std::filesystem::path serverKey;
    // "localhost", signed by an authority outside the trust store.
    std::filesystem::path rogueChain;
    std::filesystem::path rogueKey;
    // The server's own certificate (not the rogue one), DER.
    std::vector<uint8_t> serverDer;

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

    // Owns a key together with its certificate, because signing a leaf needs both the issuer's
    // private key and its subject name.
    struct Issued {
        Key key;
        Certificate certificate;
    };

    static void Check(bool ok, const char* what)
    {
        if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
    }

    // The value is OpenSSL's configuration text, such as "critical,CA:TRUE". Some values are
    // computed from the certificates in the context: "hash" digests the subject's public key and
    // "keyid:always" copies the issuer's key identifier. The public key must therefore be set
    // before the first, and a self-signed authority needs its own identifier before the second.
    static void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        Check(extension != nullptr, "extension");
        // X509_add_ext appends (-1) a copy, so the extension made here is still ours to free.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }

    // An authority when there is no DNS name; signed by `issuer`, or by itself when that is null.
    static Issued Issue(const std::string& commonName, const Issued* issuer, const std::string& dnsName)
    {
        // Shared by all calls, so serials do not repeat within a run: the first object uses 1 to
        // 4, the next 5 to 8.
        static long serial = 1;
        Issued made {Key(EVP_EC_gen("P-256"), EVP_PKEY_free), Certificate(X509_new(), X509_free)};
        Check(made.key && made.certificate, "key");
        X509* certificate = made.certificate.get();
        const bool authority = dnsName.empty();
        X509_set_version(certificate, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
        // Validity runs from one hour ago to 24 hours ahead, which leaves room for a small clock
        // difference.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, made.key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8,
            reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
        // A null issuer makes the certificate its own issuer, so the subject name must already be
        // set when it is copied below.
        X509* issuerCertificate = issuer ? issuer->certificate.get() : certificate;
        X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate));
        AddExtension(certificate, issuerCertificate, NID_basic_constraints,
            authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
        AddExtension(certificate, issuerCertificate, NID_key_usage,
            authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
        AddExtension(certificate, issuerCertificate, NID_subject_key_identifier, "hash");
        AddExtension(certificate, issuerCertificate, NID_authority_key_identifier, "keyid:always");
        if (!authority) {
            AddExtension(certificate, issuerCertificate, NID_ext_key_usage, "serverAuth");
            // TLS clients match the host against this alternative name, so the common name alone
            // would not be enough.
            AddExtension(certificate, issuerCertificate, NID_subject_alt_name, "DNS:" + dnsName);
        }
        // Signing comes last because the signature covers the fields and extensions set above.
        // X509_sign returns the signature's size, or 0 on failure.
        EVP_PKEY* signer = issuer ? issuer->key.get() : made.key.get();
        Check(X509_sign(certificate, signer, EVP_sha256()) > 0, "sign");
        return made;
    }

    static void WriteCertificates(const std::filesystem::path& path, std::initializer_list<X509*> certificates)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        Check(file != nullptr, "open");
        bool ok = true;
        for (X509* certificate : certificates)
            ok = ok && PEM_write_X509(file, certificate) == 1;
        // fclose stands first so that it runs even after a failed write; its result counts too,
        // since buffered bytes may only reach the disk here.
        ok = std::fclose(file) == 0 && ok;
        Check(ok, "write certificate");
    }

    static void WriteKey(const std::filesystem::path& path, EVP_PKEY* key)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        Check(file != nullptr, "open");
        // No cipher is given, so the key is stored unencrypted and a server can load it without a
        // password.
        bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        ok = std::fclose(file) == 0 && ok;
        Check(ok, "write key");
    }
};
