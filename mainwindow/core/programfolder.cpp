/*
 * Tests whether the program folder can take new files, and words the message shown when it cannot.
 */
#include "mainwindow/core/programfolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orq {

bool FolderWritable(const std::string &folder) {
  // An empty folder stands for the working directory.
  const std::string path = folder.empty() ? std::string(".") : folder;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return false;
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return false;
  }
  // Making a file inside a directory needs both write and search permission; access() checks them
  // for the real user.
  return ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string UnwritableFolderMessage(const std::string &folder, bool fatal) {
  if (fatal) {
    return "The program folder " + folder +
           " cannot be written, so the loudspeaker model files cannot be made there. ORQ ends now: allow writing "
           "in that folder, or install ORQ in a folder that can be written, and start it again.";
  }
  return "The program folder " + folder +
         " cannot be written, so the default project \"Default.LLA\" cannot be saved there. ORQ goes on with the "
         "default settings in memory.";
}

} // namespace orq
