// What the start-up asks of the program folder before it writes the model files and the
// default project there.
#pragma once

#include <string>

namespace orq {

// True when folder is a folder the program may write files in. Judged by the permission bits as
// well as by access(), so a folder without any write permission counts as unwritable even for
// the superuser, as a write-protected file does.
bool FolderWritable(const std::string &folder);

// The message shown when the program folder cannot take the files the start-up makes there.
std::string UnwritableFolderMessage(const std::string &folder, bool fatal);

} // namespace orq
