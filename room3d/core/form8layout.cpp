#include "room3d/core/form8layout.h"

#include <algorithm>

namespace orq {

namespace {

// The read-out label ends before the close button. On a narrow window the tool bar closes up: the
// gaps between its buttons shrink, from the left, to a small one, then the EASE export button gives
// up what its caption does not need, and the label takes what is left.
void toolBarEnd(const Form8LayoutInput &in, Form8LayoutResult &r) {
  constexpr int kLeastGap = 30;
  r.toolBar = in.toolBar;
  const int right = r.Command14.left - in.Marge / 2;
  if (r.toolBar.empty()) {
    r.Label2 = {in.Label2.left, in.Label2.top, std::clamp(right - in.Label2.left, 0, in.Label2.width),
                in.Label2.height};
    return;
  }
  int excess = in.Label2.left - std::min(in.Label2.left, right - in.Label2.width);
  const auto squeeze = [&excess](int gap) {
    const int cut = std::clamp(gap - kLeastGap, 0, std::max(0, excess));
    excess -= cut;
    return cut;
  };
  int shift = 0;
  for (std::size_t i = 1; i < r.toolBar.size(); ++i) {
    shift += squeeze(in.toolBar[i].left - in.toolBar[i - 1].right());
    r.toolBar[i].left = in.toolBar[i].left - shift;
  }
  const int labelGap = in.Label2.left - in.toolBar.back().right();
  const int gap = labelGap - squeeze(labelGap);
  TwipRect &last = r.toolBar.back();
  if (excess > 0) {
    last.width = std::max(std::min(in.command27Least, last.width), last.width - excess);
  }
  const int left = last.right() + gap;
  r.Label2 = {left, in.Label2.top, std::clamp(right - left, 0, in.Label2.width), in.Label2.height};
}

} // namespace

Form8LayoutResult Form8Layout(const Form8LayoutInput &in) {
  Form8LayoutResult r;
  const int M = in.Marge;
  const int s = in.scrollSize;
  r.Frame2 = {0, 0, std::max(0, in.W), in.toolBarHeight};
  r.Command14 = {std::max(0, in.W - in.closeWidth - M / 2), (in.toolBarHeight - in.closeWidth) / 2, in.closeWidth,
                 in.closeWidth};
  toolBarEnd(in, r);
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
