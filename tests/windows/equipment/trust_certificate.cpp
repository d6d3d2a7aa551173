// Adds the certificate of a PEM file to the user's trusted roots.
#include <windows.h>

#include <wincrypt.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int, char** arguments) {
    std::ifstream file(arguments[1]);
    std::string text(std::istreambuf_iterator<char>(file), {});
    BYTE certificate[8192];
    // Holds the buffer's capacity going in and the decoded length coming out, which the store call
    // below then reads. A certificate of more than 8192 bytes fails the decoding, so nothing is
    // added and the program returns 1.
    DWORD size = sizeof certificate;
    HCERTSTORE roots = CertOpenSystemStoreW(0, L"ROOT");
    bool added = CryptStringToBinaryA(text.c_str(), 0, CRYPT_STRING_BASE64HEADER, certificate,
                                      &size, nullptr, nullptr) &&
                 CertAddEncodedCertificateToStore(roots, X509_ASN_ENCODING, certificate, size,
                                                  CERT_STORE_ADD_ALWAYS, nullptr);
    return added && CertCloseStore(roots, 0) ? 0 : 1;
}
