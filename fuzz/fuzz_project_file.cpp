// Checks and reads arbitrary bytes as a project file (as a load and as an import), applies them to the
// parameter boxes, takes the variables from the boxes and writes the file text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/autosplay.h"
#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/projectfile.h"
#include "engine/tablemodel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace orq;
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  (void)CanBeProjectText(bytes);
  const std::string text = DecodeFileText(bytes);
  for (const bool ex : {false, true}) {
    Project p;
    Folders f;
    TableModel t;
    Units u;
    ScriptedDialogs dlg;
    Form1Core c{p, f, t, u, dlg, {}};
    IniVar(p, f, "/tmp", "/tmp");
    p.ModelePrincipal.StepAS = 0.5f;
    p.ModelePrincipal.MaxAS = 10;
    p.ModelePrincipal.TailName[0] = 'T';
    p.ModeleQueue.StepAS = 0.2f;
    p.ModeleQueue.MaxAS = 6;
    RenouvelerTable(c, -1);
    const ProjectFileContent content = ReadProjectText(text, ex);
    ApplyProjectContent(t, content, ex);
    (void)CutShortMessage(content, "f.LLA");
    RenouvelerVariables(c);
    if (p.NbElements < 1 || p.NbElements > 25 || p.NbQueue < 0 || p.NbTotal > 25)
      __builtin_trap();
    VerifierCharnieres(c, 0);
    if (p.VerDispersion < 0)
      p.VerDispersion = -p.VerDispersion - 1;
    AutoVeer(c);
    RenouvelerTable(c, -1);
    RenouvelerTable2(c, 16);
    (void)ProjectFileText(t);
  }
  return 0;
}
