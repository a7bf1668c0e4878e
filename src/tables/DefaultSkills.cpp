/*
 * Builds the skill table as text, mostly with one list per key and one item per skill degree.
 * Lists that follow a rule come from rising, which walks the degrees and scales each value by the
 * factor of its grade, or from byGrade, which uses the same loop for values that depend on the
 * grade alone. The other lists are written out in full, and the prices among them hold two numbers
 * per item.
 */
#include <array>
#include <cmath>

#include "roles/Skill.h"
#include "tables/DefaultTables.h"

namespace vork::defaults {
namespace {

using ByGrade = std::array<int, kMaxGrade>;

/// How many pieces' worth of power a row or column skill piece has.
constexpr ByGrade kPieceFactors = {6, 9, 12, 15, 18};

/// A list that rises by `step` with each degree, times the factor of the degree's grade. Halves round to even.
std::string rising(int first, double step, const ByGrade& factors = {1, 1, 1, 1, 1}) {
    // The default factors cover five grades. A larger array would be filled up with zeros, and the
    // values in the added grades would become 0.
    std::vector<int> values;
    for (int degree = 1; degree <= kMaxDegree; ++degree) {
        // Grades count from 1 and the array from 0. The index is not checked, so gradeOfDegree has
        // to stay within 1 to kMaxGrade for each degree of the loop.
        const int factor = factors[static_cast<std::size_t>(gradeOfDegree(degree) - 1)];
        // Rounding comes before the factor, so a scaled value is an exact multiple of the rounded
        // one. With 225 and 37.5 the list starts 225, 262, 300, 338: 262.5 goes down and 337.5
        // goes up.
        values.push_back(static_cast<int>(std::nearbyint(first + step * (degree - 1))) * factor);
    }
    return joinNumbers(values);
}

// A start of 1 and a step of 0 leave just the factor, so each degree gets the value of its grade:
// {3, 5, 7, 9, 11} gives 5 for every degree of grade 2.
std::string byGrade(const ByGrade& values) {
    return rising(1, 0, values);
}

} // namespace

// The lists built with kPieceFactors repeat the start and step of the plain strong skill, so 150
// becomes 900 where the factor is 6. A change to skill_one_strong or skill_three_strong has to be
// made in those lists too if they are to stay in proportion.
StringMap skillTable() {
    return {
        // The power of each cleared piece
        {"skill_one_weak", rising(90, 15)},
        {"skill_one_strong", rising(150, 25)},
        {"skill_two_weak", rising(120, 20)},
        {"skill_two_strong", rising(225, 37.5)},
        {"skill_three_weak", rising(150, 25)},
        {"skill_three_strong", rising(300, 50)},

        // The power of a skill piece
        {"skill_one_strong_yi", rising(150, 25, kPieceFactors)},
        {"skill_three_strong_yi", rising(300, 50, kPieceFactors)},
        {"skill_three_strong_yi_san", rising(1500, 250)},
        {"skill_two_strong_yi_heng", "1346,1572,1798,2024,3374,3712,4050,4388,4725,6750,"
                                     "7200,7650,8100,8550,11250,11812,12375,12938,13500,16875"},
        // An empty item takes no degree.
        {"skill_two_strong_yi_san", "1125,,1312,1500,1688,1875,2062,2250,2438,2625,2812,3000,"
                                    "3188,3375,3652,3750,3938,4125,4312,4500,4688"},

        // The price of the next degree: xiancao-xianguo
        {"skill_one_degree",
         "40-0,180-0,350-0,650-0,1450-10,2450-25,3650-50,4900-70,6200-100,7600-150,"
         "9100-200,10700-250,12400-300,14200-500,16100-700,18100-1000,20200-1300,22000-1500,35000-5000,40000-7000"},
        {"skill_two_degree", "200-10,650-30,1200-50,1800-100,2500-175,3500-250,4600-330,5800-430,7100-550,8500-700,"
                             "10000-850,12000-1100,14000-1350,16000-1600,18500-1900,21000-2400,23500-2900,26500-3400,"
                             "30000-4000,35000-6000"},
        {"skill_three_degree",
         "1000-40,1500-60,2100-120,2800-200,3600-400,4500-600,5500-800,6600-1000,7800-1200,9000-1400,"
         "10200-1700,11500-2000,12800-2300,14200-2700,15500-3100,16800-3500,18100-3900,19400-4300,"
         "20700-4700,32000-6000"},

        // Reach and cool-down
        {"skill_one_weak_distance", byGrade({3, 5, 7, 9, 11})},
        {"skill_two_weak_distance", byGrade({3, 5, 7, 9, 11})},
        {"skill_three_weak_diatance", byGrade({3, 5, 5, 7, 9})},
        {"skill_one_strong_distance", byGrade({5, 7, 9, 11, 13})},
        {"skill_two_strong_distance", byGrade({5, 7, 9, 11, 13})},
        {"skill_three_strong_distance", byGrade({5, 7, 9, 11, 13})},
        {"skill_two_strong_san_distance", byGrade({3, 3, 5, 7, 9})},
        {"skill_three_strong_san_distance", byGrade({3, 3, 5, 7, 9})},
        {"skill_one_weak_cd", byGrade({12, 14, 18, 22, 26})},
        {"skill_two_weak_cd", byGrade({12, 14, 18, 22, 26})},
        {"skill_three_weak_cd", byGrade({12, 14, 18, 22, 26})},
        {"skill_one_strong_cd", byGrade({16, 17, 18, 19, 20})},
        {"skill_two_strong_cd", byGrade({16, 17, 18, 19, 20})},
        {"skill_three_strong_cd", byGrade({16, 17, 18, 19, 20})},
    };
}

} // namespace vork::defaults
