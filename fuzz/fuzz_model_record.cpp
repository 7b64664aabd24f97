// Any bytes as a model file: decoding, the text fields, the checks and the stamp must stay within
// the record, and the codec must give the bytes back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/modelfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  orq::Modele m = orq::DecodeModele(bytes);
  std::string expected(bytes.substr(0, orq::kModelFileSize));
  expected.resize(orq::kModelFileSize, '\0');
  if (orq::EncodeModele(m) != expected)
    std::abort();
  (void)orq::ModeleProblems(m);
  (void)orq::ModeleName(m);
  (void)orq::ModeleTailName(m);
  (void)orq::ModelePlrFile(m);
  const std::string firm = orq::FirmNameText(m);
  orq::SetFirmName(m, firm);
  orq::SetFixedText(m.Name, orq::ModeleName(m));
  (void)orq::CheckModelFileName(orq::ModeleName(m));
  orq::StampModelRecord(m, "01-01-2024");
  if (orq::EncodeModele(m).size() != orq::kModelFileSize)
    std::abort();
  return 0;
}
