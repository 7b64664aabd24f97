// The plug-in's data files: the outline file of slot 0 and the base and tail files of slots 1 to
// 15, written from the project the main program holds and from one row of the EASE window.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_state.h"
#include "engine/result.h"
#include "engine/state.h"

namespace orq {

// What the EASE window's row of a slot holds.
struct EaseRow {
  std::string GainText;  // the gain box, in dB
  bool Equaliser = true; // the equaliser switch: with it the files carry the Eqv section
  bool HighPass = true;  // the high-pass switch
  int CutOff = 0;        // position in the cut-off list: 0 "None", k >= 1 the band k - 1
};

// The gain a gain box's text stands for: the number at its start with "." as the point, read up
// to the first character that cannot continue it; 0 for an empty or non-numeric text.
double GainValue(std::string_view text);

// The first line of every file: the project's path (tag), or, when it is empty, the program
// folder followed by "Default.LLA", with every blank written as the no-break space, so the
// plug-in reads the whole path as one token.
std::string SourceLine(const std::string &tag, const std::string &programFolder);
// The path a source line names: the line read as text (UTF-8, or Windows-1252 for a file written
// on Windows), each no-break space character turned back into a blank.
std::string PathFromSourceLine(std::string_view line);
// The path named by the first line of a data file.
Result<std::string> ReadSourceLine(const std::string &path);

// The three forms of numbers in the files, with "." whatever the locale.
// A number alone on its line: no blank before or after.
std::string LineNumber(double v);
std::string LineNumber(float v);
// An item of a row: a blank or "-", the magnitude, a blank.
std::string RowItem(double v);
std::string RowItem(float v);

// The text of the outline file. Solves the array with its top element vertical for the outline
// and solves it again with its own top angle before returning.
std::string OutlineFileText(Project &p, EngineState &e, const std::string &source);
// The text of a slot's base file. For a curved main model the front is written as the split
// array: 25 elements, element 1 a silent spacer and the 24 chords (this sets p.ElementsOff to
// " 1 "), its switches taken over those 25 elements. The equaliser values count as 0 while the
// project has no reference level.
std::string BaseFileText(Project &p, const EaseRow &row, const std::string &source);
// The text of a slot's tail file; it carries no high-pass.
std::string TailFileText(const Project &p, const EaseRow &row, const std::string &source);

// Ends a slot's base and tail texts with one key made from both contents, in a section the
// plug-in compares: a base whose tail is left over from another save (a save that died between
// replacing the one and the other) is then refused rather than summed with the wrong tail.
void SealPair(std::string &base, std::string &tail);

// Form1.FasEase: Index 0 writes the outline file, Index 1 to 15 the base and tail files of that
// slot into the exchange folder `folder` (a final separator optional). tag is the current
// project's path (empty when none was loaded from a file), programFolder the program's folder.
// The files are replaced whole; a failure leaves the old files and is returned with its message.
Status FasEase(Project &p, EngineState &e, const std::string &tag, const std::string &programFolder, int Index,
               const EaseRow &row, const std::string &folder);
// The same into ExchangeFolder().
Status FasEase(Project &p, EngineState &e, const std::string &tag, const std::string &programFolder, int Index,
               const EaseRow &row);

} // namespace orq
