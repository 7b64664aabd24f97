#include "room3d/core/form8layout.h"

#include <algorithm>

namespace orq {

Form8LayoutResult Form8Layout(const Form8LayoutInput &in) {
  Form8LayoutResult r;
  const int M = in.Marge;
  const int s = in.scrollSize;
  r.Frame2 = {0, 0, std::max(0, in.W), in.toolBarHeight};
  r.Command14 = {std::max(0, in.W - in.closeWidth - M / 2), (in.toolBarHeight - in.closeWidth) / 2, in.closeWidth,
                 in.closeWidth};
  const int top = in.toolBarHeight + M;
  r.Picture2 = {M, top, in.toolBoxWidth + M, 0};
  r.VScroll22 = {r.Picture2.right(), top, s, 0};
  int h = std::max(0, in.H - top - s - M);
  int w = h * 3 / 2;
  const int room = std::max(0, in.W - 2 * s - r.Picture2.width - 8 * M);
  if (w > room) {
    w = room;
    h = w * 2 / 3;
  }
  r.Picture1 = {r.VScroll22.right() + M, top, w, h};
  r.VScroll22.height = h;
  r.VScroll2 = {r.Picture1.right(), top, s, h};
  r.Picture2.height = h + s;
  r.HScroll2 = {r.Picture1.left, r.Picture1.bottom(), std::max(0, w - in.statusWidth + s), s};
  r.Frame12 = {r.HScroll2.right(), r.Picture1.bottom(), in.statusWidth, s};
  r.Command1 = {r.VScroll22.left, r.Picture1.bottom(), s, s};
  r.panelLeft = r.Picture1.left;
  r.panelTop = r.Picture1.top;
  return r;
}

} // namespace orq
