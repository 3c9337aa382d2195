/*
 * Builds the part lists of the boss families and looks up the gems that a boss throws out. A
 * family's mounts give each part's bone and a one-digit code; getWData joins them with partRows,
 * which computes from family, form and code the enemy row for each boss id that shows the form. A
 * part therefore finds its row by the boss's current id. The gem counts are a separate table,
 * keyed by the whole boss id.
 */
#include "app/tables/dataBoss.h"

#include <algorithm>

namespace zenith::dataBoss {
namespace {

using Bones = std::vector<std::string_view>;

struct Mount {
  std::string_view bone;
  int code = 0;  // the last digit of the part's enemy row
  Bones hits;
  Bones changes;
  bool isLock = false;
};

// A part that hides only its own bone.
Mount plain(std::string_view bone, int code) { return {bone, code, {bone}}; }

// The parts of a family's two forms.
std::array<std::vector<Mount>, 2> wData(int family) {
  // Mounts of one form with an equal code share an enemy row, such as w1 and w2 in the second form
  // of family 1. A mount that fills only its changes hides no bone when it is lost and switches a
  // display instead.
  switch (family) {
    case 1:
      return {{{plain("w1", 1), plain("w2", 2)},
               {{"w1", 1, {"w1", "sw1_1", "sw1_2"}},
                {"w2", 1, {"w2", "sw2_1", "sw2_2"}},
                {"w3", 2, {}, {"sw3"}, true},
                {"w4", 2, {}, {"sw4"}, true}}}};
    case 2:
      return {{{plain("w1", 1), plain("w2", 2), plain("w3", 3)},
               {plain("w4", 1),
                plain("w5", 4),
                {"w6", 2, {}, {"w6"}},
                {"w7", 2, {}, {"w7"}},
                {"w8", 3, {}, {"w8"}}}}};
    case 3:
      return {{{{"w1", 1, {"w1", "sw1_1", "sw1_2", "sw1_3", "sw1_4"}},
                {"w2", 1, {"w2", "sw2_1", "sw2_2", "sw2_3", "sw2_4"}},
                {"w3", 2, {"w3", "sw3_1", "sw3_2", "sw3_3", "sw3_4"}},
                {"w4", 2, {"w4", "sw4_1", "sw4_2", "sw4_3", "sw4_4"}}},
               {plain("w5", 1), plain("w6", 4), plain("w7", 2), plain("w8", 2), plain("w9", 3),
                plain("w10", 3)}}};
    case 4:
      return {
          {{plain("w1", 1), plain("w2", 3), plain("w3", 4), plain("w4", 5), plain("w5", 2), plain("w6", 2)},
           {plain("w7", 1), plain("w8", 4), plain("w9", 5), plain("w10", 6), plain("w11", 2), plain("w12", 2),
            plain("w13", 3), plain("w14", 7)}}};
    // Family 5, as getWData has turned away the numbers outside 1 to 5.
    default:
      return {{{plain("w1", 1), plain("w2", 3), plain("w3", 2), plain("w4", 2)},
               {{"w5", 1, {"sw5"}, {"w5"}},
                {"w6", 5, {"sw6"}, {"w6"}},
                plain("w7", 2),
                plain("w8", 2),
                plain("w9", 3),
                plain("w10", 3),
                plain("w11", 4)}}};
  }
}

// A part's enemy row for each of the three bosses that show this form: the two with two forms, and the
// single.
std::map<int, int> partRows(int family, int form, int code) {
  // The ids follow a digit pattern. For family 2, form 1 and code 3, boss 210001 leads to part
  // 211003, boss 210101 to 211103 and boss 200001 to 831003.
  const int boss = family * 100000 + form;
  const int parts = family * 100000 + form * 10000;
  // Boss 500002 departs from the pattern, which would give 901000.
  const int singleParts = boss == 500002 ? 521800 : (78 + 2 * family + form) * 10000 + 1000;
  // True only for boss 110101, whose parts all use row 111101 whatever their code.
  const bool partsShareARow = boss + 10100 == 110101;
  return {{boss + 10000, parts + 1000 + code},
          {boss + 10100, parts + 1100 + (partsShareARow ? 1 : code)},
          {boss, singleParts + code}};
}

struct GemBurst {
  int bossId;
  std::array<int, 3> gems;  // small, middle, large
};

// A boss with two forms has a row only under the id of its second form, the one in which it
// finally dies.
constexpr auto RewardData = std::to_array<GemBurst>({
    {100001, {20, 15, 6}},  {100002, {20, 15, 6}},  {110002, {20, 16, 15}}, {110102, {20, 20, 10}},
    {200001, {20, 15, 6}},  {200002, {20, 15, 6}},  {210002, {20, 21, 17}}, {210102, {20, 20, 15}},
    {300001, {20, 15, 8}},  {300002, {20, 20, 8}},  {310002, {20, 20, 20}}, {310102, {20, 20, 20}},
    {400001, {20, 20, 8}},  {400002, {20, 20, 10}}, {410002, {20, 20, 25}}, {410102, {20, 20, 25}},
    {500001, {20, 20, 10}}, {500002, {30, 20, 15}}, {510002, {20, 20, 29}}, {510102, {20, 20, 30}},
});

}  // namespace

std::optional<BossPartLists> getWData(int family) {
  if (family < 1 || family > kBossFamilies) return std::nullopt;
  // The names are views of string literals, so the lists stay valid after these mounts are gone.
  const auto mounts = wData(family);
  BossPartLists lists;
  for (const int form : {1, 2}) {
    for (const Mount& mount : mounts.at(form - 1)) {
      lists.at(form - 1).push_back({.id = partRows(family, form, mount.code),
                                    .isLock = mount.isLock,
                                    .name = mount.bone,
                                    .hits = mount.hits,
                                    .changes = mount.changes});
    }
  }
  return lists;
}

std::optional<int> dataRewardData(int bossId, RewardKind kind) {
  const auto burst = std::ranges::find(RewardData, bossId, &GemBurst::bossId);
  if (burst == RewardData.end() || !isGem(kind)) return std::nullopt;
  // The kinds count from R_STAR1, so a large gem of boss 110002 reads index 2 and gives 15.
  return burst->gems.at(kind - R_STAR1);
}

}  // namespace zenith::dataBoss
