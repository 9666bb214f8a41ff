#pragma once
// A certificate authority made afresh for a test run (an EC key, a self-signed certificate kept in
// memory) and the server identities it signs, so that tests can serve HTTPS on 127.0.0.1 and check that
// clients trust exactly what they should. Any thread; each object owns its OpenSSL handles.

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace stavo::testing {

struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using CertificateHandle = std::unique_ptr<X509, X509Free>;
using KeyHandle = std::unique_ptr<EVP_PKEY, KeyFree>;

// A server's certificate with its private key.
class ServerIdentity {
 public:
  ServerIdentity(CertificateHandle certificate, KeyHandle key);

  X509* Certificate() const { return certificate_.get(); }
  EVP_PKEY* Key() const { return key_.get(); }

 private:
  CertificateHandle certificate_;
  KeyHandle key_;
};

class TestCertificateAuthority {
 public:
  // Throws std::runtime_error when OpenSSL cannot make the key or the certificate.
  explicit TestCertificateAuthority(const std::string& name);

  // A certificate for `host` (an IP address or a DNS name, written into the subject alternative
  // name), valid for a day and signed by this authority.
  ServerIdentity Issue(const std::string& host) const;

  // The authority's certificate as PEM, written to `file` for a client to trust.
  void WriteCertificate(const std::filesystem::path& file) const;

 private:
  KeyHandle key_;
  CertificateHandle certificate_;
};

}  // namespace stavo::testing
