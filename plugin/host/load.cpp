// The instance-load scenario: all 127 instances created and released round after round, the
// host switching between them and asking for responses at changing poses. Every answer must equal
// the one a fresh instance gives for the same slot and pose, and memory must stay flat.
//
// KESTRUNE_LOAD_ROUNDS and KESTRUNE_LOAD_RESPONSES set the size (defaults 10,000 rounds and
// 100,000 responses, a size for CTest; the long run takes 1,000,000 responses).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "plugin/host/host.h"

#if defined(__SANITIZE_ADDRESS__)
#define KESTRUNE_HOST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRUNE_HOST_ASAN 1
#endif
#endif

namespace kestrune::host {

namespace {

constexpr int kInstances = 127;
constexpr int kDataSlots = 15; // IDs 1..15 have data files; the others answer -1
constexpr int kPoses = 24;
constexpr long kFlatKb = 16L * 1024; // growth of resident memory still counted as flat

struct Placement {
  V3 position, angles, seat;
};

// A small linear congruential generator: the same sequence on every platform.
class Sequence {
public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  float between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 10001u) / 10000.0f; }

private:
  std::uint32_t state_;
};

long envCount(const char *name, long fallback) {
  const char *text = std::getenv(name);
  if (text == nullptr || *text == '\0')
    return fallback;
  char *end = nullptr;
  const long v = std::strtol(text, &end, 10);
  return *end == '\0' && v > 0 ? v : fallback;
}

// Slot k: an array of 1 to 12 elements with splays and a directivity table of its own; every
// third slot has a three-element tail.
void writeSlots(Host &h) {
  for (int id = 1; id <= kDataSlots; ++id) {
    const std::string digit(1, "0123456789ABCDEF"[id]);
    DataFile base;
    base.count = 1 + (id * 7) % 12;
    base.elemHeight = 0.4;
    base.pistonHeight = 0.35;
    base.levelA = 100 + id;
    base.levelB = 104 - id;
    // Splays between the elements; one more, to the tail, announces it.
    const std::size_t hinges = static_cast<std::size_t>(base.count) - (id % 3 == 0 ? 0 : 1);
    for (std::size_t j = 0; j < base.ang.size(); ++j)
      base.ang[j] = j < hinges ? 0.5 * static_cast<double>((j + static_cast<std::size_t>(id)) % 5) : 999;
    base.plr = [id](int row, int m) { return -0.25 * ((m + id) % 24) - 0.1 * row; };
    h.write("HXQ-S" + digit + ".Datt", base.text());
    if (id % 3 == 0) {
      DataFile tail;
      tail.count = 3;
      tail.elemHeight = 0.3;
      tail.pistonHeight = 0.25;
      tail.ang.fill(999);
      tail.ang[0] = tail.ang[1] = 4;
      tail.eqv = std::array<double, 22>{};
      tail.eqv->fill(-3);
      h.write("HXQ=S" + digit + ".Datt", tail.text());
    }
  }
}

std::vector<Placement> makePoses() {
  Sequence s(12345);
  std::vector<Placement> poses;
  for (int i = 0; i < kPoses; ++i) {
    Placement p;
    p.position = {s.between(-5, 5), s.between(-5, 5), s.between(3, 12)};
    p.angles = {s.between(-180, 180), s.between(-30, 10), 0};
    p.seat = {s.between(-30, 30), s.between(-40, -2), s.between(0, 2)};
    poses.push_back(p);
  }
  return poses;
}

// The answers of instances 1..15 at one pose, each the first answer of a new instance.
std::vector<Answer> freshAnswers(Host &h, const Placement &pose) {
  std::vector<Answer> out;
  for (int id = 1; id <= kDataSlots; ++id) {
    h.check(h.api.CI_GetFreeID() == id && h.api.CI_MakeCurrent(id) == 0, "fresh instance " + std::to_string(id));
    h.place(pose.position, pose.angles, pose.seat);
    out.push_back(h.response());
  }
  return out;
}

// What fresh instances answer at every pose: each pose in a process of its own where the library
// has served no instance yet. Where processes cannot be forked, the first answers in this process.
std::vector<std::vector<Answer>> references(Host &h, const std::vector<Placement> &poses) {
  std::vector<std::vector<Answer>> ref;
#if defined(_WIN32)
  for (const Placement &pose : poses) {
    ref.push_back(freshAnswers(h, pose));
    for (int id = 1; id <= kDataSlots; ++id)
      h.check(h.api.CI_MakeCurrent(id) == 0 && h.api.CI_Release() == 0, "reference instance released");
  }
#else
  for (const Placement &pose : poses) {
    const std::string file = (h.folder / "fresh-answers.bin").string();
    const pid_t child = ::fork();
    if (child == 0) {
      const std::vector<Answer> answers = freshAnswers(h, pose);
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char *>(answers.data()),
                static_cast<std::streamsize>(answers.size() * sizeof(Answer)));
      ::_exit(out && h.failures == 0 ? 0 : 1);
    }
    int status = 0;
    h.check(::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0,
            "fresh instances answer in a process of their own");
    std::vector<Answer> answers(kDataSlots);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char *>(answers.data()), static_cast<std::streamsize>(answers.size() * sizeof(Answer)));
    h.check(static_cast<bool>(in), "fresh answers read back");
    ref.push_back(answers);
  }
#endif
  for (const auto &pose : ref)
    for (int id = 1; id <= kDataSlots; ++id)
      h.check(pose[static_cast<std::size_t>(id - 1)].rc == 0 && pose[static_cast<std::size_t>(id - 1)].finite(),
              "fresh instance " + std::to_string(id) + " answers");
  // Each pose changes every slot's answer, so an answer kept from an earlier pose shows.
  for (std::size_t p = 1; p < ref.size(); ++p)
    for (int id = 1; id <= kDataSlots; ++id)
      h.check(!ref[p][static_cast<std::size_t>(id - 1)].sameAs(ref[p - 1][static_cast<std::size_t>(id - 1)]),
              "slot " + std::to_string(id) + " answers differently at pose " + std::to_string(p));
  return ref;
}

// Resident memory in kB; 0 where it cannot be read or means nothing (under the address sanitizer
// its quarantine holds freed memory back on purpose).
long residentKb() {
#if defined(_WIN32) || defined(KESTRUNE_HOST_ASAN)
  return 0;
#else
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident))
    return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
#endif
}

} // namespace

void instanceLoad(Host &h) {
  const long rounds = envCount("KESTRUNE_LOAD_ROUNDS", 10000);
  const long responses = envCount("KESTRUNE_LOAD_RESPONSES", 100000);
  writeSlots(h);
  const std::vector<Placement> poses = makePoses();
  const std::vector<std::vector<Answer>> ref = references(h, poses);

  Sequence s(777);
  long asked = 0, wrong = 0, refusedWrong = 0, idWrong = 0, releaseWrong = 0, settled = 0;
  std::vector<int> order(kInstances);
  for (long round = 0; round < rounds; ++round) {
    // Every ID handed out in order, the 128th refused.
    for (int id = 1; id <= kInstances; ++id)
      idWrong += h.api.CI_GetFreeID() == id ? 0 : 1;
    idWrong += h.api.CI_GetFreeID() == -1 ? 0 : 1;
    // This round's share of the responses, at random instances and poses.
    const long until = responses * (round + 1) / rounds;
    for (; asked < until; ++asked) {
      const int id = 1 + s.below(kInstances);
      const int p = s.below(kPoses);
      const Placement &pose = poses[static_cast<std::size_t>(p)];
      if (h.api.CI_MakeCurrent(id) != 0) {
        ++idWrong;
        continue;
      }
      h.place(pose.position, pose.angles, pose.seat);
      const Answer a = h.response();
      if (id <= kDataSlots) {
        wrong += a.sameAs(ref[static_cast<std::size_t>(p)][static_cast<std::size_t>(id - 1)]) ? 0 : 1;
      } else {
        refusedWrong += a.rc == -1 && a.untouched() ? 0 : 1;
      }
    }
    // Released in a shuffled order.
    for (int i = 0; i < kInstances; ++i)
      order[static_cast<std::size_t>(i)] = i + 1;
    for (int i = kInstances - 1; i > 0; --i)
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(s.below(i + 1))]);
    for (int id : order)
      releaseWrong += h.api.CI_MakeCurrent(id) == 0 && h.api.CI_Release() == 0 ? 0 : 1;
    if (round == rounds / 10)
      settled = residentKb();
  }
  const long grown = settled > 0 ? residentKb() - settled : 0;
  std::cout << "instance_load: " << rounds << " rounds, " << asked << " responses, resident memory grew by " << grown
            << " kB after the first tenth\n";
  h.check(idWrong == 0, std::to_string(idWrong) + " IDs handed out or made current wrongly");
  h.check(releaseWrong == 0, std::to_string(releaseWrong) + " releases refused");
  h.check(wrong == 0, std::to_string(wrong) + " answers differ from a fresh instance's");
  h.check(refusedWrong == 0, std::to_string(refusedWrong) + " IDs without data answered");
  h.check(grown < kFlatKb, "resident memory stays flat (grew by " + std::to_string(grown) + " kB)");
}

} // namespace kestrune::host
