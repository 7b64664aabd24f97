// Random store files through the header, every set's records and the dump.
#include <cstddef>
#include <cstdint>
#include <string>

#include "easelink/datasetstore.h"

using namespace orq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const DataSetStore s(std::string(reinterpret_cast<const char *>(data), size));
  const StoreHeader h = ReadStoreHeader(s);
  // Each set the header counts is read and its name checked, whatever count the random bytes give.
  for (int a = 0; a < h.SetCount; ++a) {
    const DataSetRows rows = ReadDataSet(s, a, 1);
    (void)CheckSetName(rows.SetName, rows.EaseProject);
  }
  (void)DataSetDumpBytes(s, "/ease/");
  // The writes go to a copy because s is const and is read again on the line after next.
  DataSetStore copy = s;
  copy.SetInteger(h.SetCount * 18 + 4, 1);
  (void)copy.SetText(2, s.Text(h.SetCount * 18 + 5));
  return 0;
}
