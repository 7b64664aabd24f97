// Writes the built-in model table to the file named by the argument. Used by the build to lay out
// the program folder; a program that already made its model files leaves a table there unread.
#include <cstdio>
#include <string>

#include "engine/compat.h"
#include "engine/modelfile.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orq_write_model_table PATH\n");
    return 2;
  }
  const std::string path = argv[1];
  const orq::Status s = orq::WriteTextLines(path, orq::BuiltInModelTable());
  if (!s) {
    std::fprintf(stderr, "%s\n", s.message().c_str());
    return 1;
  }
  return 0;
}
