// Lays out an exchange folder for the EASE window's screenshot: two projects, a store of two data
// sets ("Main hall", the active one with both projects, and "Balcony") and the data files of every
// slot naming the active set's projects.
//
//   ease_folder_fixture <exchange folder> <projects folder> <project file to copy>
#include <filesystem>
#include <iostream>

#include "easelink/datafiles.h"
#include "easelink/datasetstore.h"
#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"

int main(int argc, char **argv) {
  namespace fs = std::filesystem;
  using namespace orq;
  if (argc != 4) {
    std::cerr << "usage: ease_folder_fixture <exchange folder> <projects folder> <project file>\n";
    return 2;
  }
  const std::string folder = WithBackslash(fs::absolute(argv[1]).string());
  const std::string projects = WithBackslash(fs::absolute(argv[2]).string());
  fs::create_directories(folder);
  fs::create_directories(projects);
  const std::string left = projects + "Hall left.LLA";
  const std::string right = projects + "Hall right.LLA";
  for (const std::string &p : {left, right})
    fs::copy_file(argv[3], p, fs::copy_options::overwrite_existing);

  testing::Fixture fx;
  EngineState engine;
  std::array<SetRow, kSetRows> rows;
  for (int r = 0; r < kSetRows; ++r) {
    const std::string &path = r == 2 ? right : left;
    rows[static_cast<std::size_t>(r)] = {path, r == 2 ? "-3" : "0", r == 1 ? 8 : 0};
    if (!InFile(fx.c, path))
      return 1;
    const EaseRow row{rows[static_cast<std::size_t>(r)].GainText, true, true, rows[static_cast<std::size_t>(r)].CutOff};
    if (const Status st = FasEase(fx.p, engine, fx.t.Tag, "/", r, row, folder); !st) {
      std::cerr << st.message() << "\n";
      return 1;
    }
  }
  const std::string store = DataSetStorePath(folder);
  fs::remove(store);
  NewSet hall{"Main hall", "", 2, rows};
  NewSet balcony{"Balcony", "", 1, rows};
  DataSetStore header;
  header.SetInteger(1, 1);
  header.SetInteger(2, 1);
  if (!header.Save(store) || !CommandAdd(store, hall) || !CommandAdd(store, balcony) || !WriteSelectedSet(store, 1)) {
    std::cerr << "the store could not be written\n";
    return 1;
  }
  return 0;
}
