/*
 * Sets the defaults of a new project and its folders, and tells from the ElementsOff text whether
 * an element is listed there.
 */
#include "engine/state.h"

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

void IniVar(Project &p, Folders &f, const std::string &currentFolder, const std::string &programFolder) {
  p.NbElements = 2;
  p.NbQueue = 0;
  p.AngleDepart = 30;
  p.PointHaut = {100, 300};
  p.TribuneActive[0] = true;
  p.HauteurOreilles = 150;
  p.PointRef = {500, 150};
  p.Precision = 6;
  p.PasDb = 1;
  p.LargeurVue = 100;
  p.GaucheVue = 0;
  p.PasGrille = 0;
  f.ViaSource = WithBackslash(currentFolder);
  f.ViaDefaultSource = f.ViaSource;
  f.ViaRapport = f.ViaSource;
  f.ViaHelp = WithBackslash(programFolder);
  p.VerDispersion = -1;
  p.Articulation = 0;
  p.ElementsOff = "  ";
  p.Tribunes[0].Xb = 1000;
}

bool ElementNotListed(const Project &p, int N) {
  const std::string s = " " + p.ElementsOff + " ";
  // An element is matched by its own number or by M = N - NbTotal - 1; each must be followed by a
  // blank or "-". For example, NbTotal 10 and N 3 give M = -8. Padding s with blanks gives the
  // last entry its trailing blank.
  const double M = N - p.NbTotal - 1;
  const std::string n = PlainNumber(static_cast<double>(N));
  const std::string m = PlainNumber(M);
  for (const std::string &pattern : {n + " ", n + "-", m + " ", m + "-"})
    if (s.find(pattern) != std::string::npos)
      return false;
  return true;
}

} // namespace orq
