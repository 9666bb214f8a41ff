#include "Engine/LocalServer/TestCertificateAuthority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace stavo::testing {
namespace {

constexpr long kOneDaySeconds = 24L * 60 * 60;

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("TestCertificateAuthority: cannot ") + what);
}

KeyHandle NewKey() {
  KeyHandle key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "make a key");
  return key;
}

long NextSerial() {
  static std::atomic<long> serial{1};
  return serial++;
}

void AddExtension(X509* certificate, X509* issuer, int id, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
  Require(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "add an extension");
  X509_EXTENSION_free(extension);
}

// A certificate for `subjectKey` named `commonName`, not yet signed; its issuer name is `issuer`'s subject,
// or its own when it has none.
CertificateHandle NewCertificate(EVP_PKEY* subjectKey, const std::string& commonName, X509* issuer) {
  CertificateHandle certificate(X509_new());
  Require(certificate != nullptr, "make a certificate");
  X509* made = certificate.get();
  X509_set_version(made, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made), NextSerial());
  X509_gmtime_adj(X509_getm_notBefore(made), -60);
  X509_gmtime_adj(X509_getm_notAfter(made), kOneDaySeconds);
  X509_set_pubkey(made, subjectKey);
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                             -1, -1, 0);
  Require(X509_set_issuer_name(made, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1,
          "name the issuer");
  return certificate;
}

bool IsIpAddress(const std::string& host) {
  ASN1_OCTET_STRING* parsed = a2i_IPADDRESS(host.c_str());
  ASN1_OCTET_STRING_free(parsed);
  return parsed != nullptr;
}

}  // namespace

ServerIdentity::ServerIdentity(CertificateHandle certificate, KeyHandle key)
    : certificate_(std::move(certificate)), key_(std::move(key)) {}

TestCertificateAuthority::TestCertificateAuthority(const std::string& name) : key_(NewKey()) {
  certificate_ = NewCertificate(key_.get(), name, nullptr);
  AddExtension(certificate_.get(), certificate_.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(certificate_.get(), certificate_.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(certificate_.get(), certificate_.get(), NID_subject_key_identifier, "hash");
  Require(X509_sign(certificate_.get(), key_.get(), EVP_sha256()) > 0, "sign the authority");
}

ServerIdentity TestCertificateAuthority::Issue(const std::string& host) const {
  KeyHandle key = NewKey();
  CertificateHandle certificate = NewCertificate(key.get(), host, certificate_.get());
  X509* issuer = certificate_.get();
  AddExtension(certificate.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(certificate.get(), issuer, NID_key_usage, "critical,digitalSignature");
  AddExtension(certificate.get(), issuer, NID_ext_key_usage, "serverAuth");
  AddExtension(certificate.get(), issuer, NID_authority_key_identifier, "keyid:always");
  AddExtension(certificate.get(), issuer, NID_subject_alt_name, (IsIpAddress(host) ? "IP:" : "DNS:") + host);
  Require(X509_sign(certificate.get(), key_.get(), EVP_sha256()) > 0, "sign a server certificate");
  return ServerIdentity(std::move(certificate), std::move(key));
}

void TestCertificateAuthority::WriteCertificate(const std::filesystem::path& file) const {
  std::FILE* out = std::fopen(file.c_str(), "w");
  Require(out != nullptr, "open the certificate file");
  const bool written = PEM_write_X509(out, certificate_.get()) == 1;
  Require(std::fclose(out) == 0 && written, "write the certificate file");
}

}  // namespace stavo::testing
