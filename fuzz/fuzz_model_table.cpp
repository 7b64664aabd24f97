// Any text as the model table: every row read must encode to a whole record after its stamp.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/modelfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  orq::ModelTable table = orq::ParseModelTable(text);
  for (orq::Modele &m : table.rows) {
    orq::StampModelRecord(m, "01-01-2024");
    if (orq::EncodeModele(m).size() != orq::kModelFileSize)
      std::abort();
  }
  return 0;
}
