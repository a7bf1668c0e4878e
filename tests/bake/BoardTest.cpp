/*
 * Bakes one sample board that uses nearly every notation and looks for telling pieces of the
 * resulting tile map. The second test spoils the same board in one place at a time and expects the
 * matching error.
 */
#include "Baking.h"

namespace vork::bake {
namespace {

using testing::HasSubstr;

// After the title come the drop columns and seven rows of nine cells. A line of dashes describes
// the bars between the rows above and below it, and a bar such as |i stands before the cell on its
// right without taking up a column.
const std::string kBoard = R"(title: Rock & roll
    .  v  v  v  v  v  v  v  v   // a comment
    #  r  g- b| p* y  ?  .  K
    D  B |i W  F  S  C  V  P  E
    -  -  -d -  -  -  -  -  -
   (r)  [?] . .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    y* .  .  .  .  .  .  .  #
)";

// Replaces the first match in a copy. Text that does not occur makes `replace` throw
// std::out_of_range, so a case cannot silently test the unchanged board.
std::string changed(const std::string& from, const std::string& to) {
    return std::string(kBoard).replace(kBoard.find(from), from.size(), to);
}

TEST(Board, BecomesATileMapWithARimOfGrass) {
    const Sources sources = {{"boards/pass_3.board", kBoard}};
    const std::string map = baked(sources, "image/map/pass_3.tmx");
    // Map rows have eleven numbers, nine cells and a rim on both sides; the rim shares tile 28
    // with #. A covered piece is split over two layers: (r) gives 3 among the pieces and 29 among
    // the covers. Cells are 48 wide and bars 10 thick, centred on an edge: |i follows the rim and
    // two cells, at 3 * 48 - 5 = 139, and -d lies below the second row, at 2 * 48 - 5 = 91.
    for (
        const char* expected :
        {"\n0,0,2,2,2,2,2,2,2,2,0,\n0,2,2",                                                 // the floor
         "\n28,28,3,8,13,18,19,32,0,100,28,\n28,23,24,25,26,27,30,33,34,35,28,\n28,3,32,0", // the pieces
         "\n28,22,0,0,0,0,0,0,0,28,28,\n28,28,28,28,28,28,28,28,28,28,28\n",
         "\n0,29,31,0,0,0,0,0,0,0,0,", // the covers
         "\n0,0,1,1,1,1,1,1,1,1,0,",   // the drop columns
         R"(x="139" y="48" width="10" height="48"><properties><property name="type" value="1"/><property name="oretation" value="1"/>)",
         R"(x="144" y="91" width="48" height="10"><properties><property name="type" value="4"/><property name="oretation" value="0"/>)",
         "Rock &#38; roll"})
        EXPECT_THAT(map, HasSubstr(expected));
    EXPECT_THAT(baked(sources, "image/map/tiles.png"), HasSubstr("PNG"));
}

TEST(Board, OneThatBreaksTheRulesIsRefused) {
    expectErrors("boards/pass_3.board",
                 {
                     {changed("title:", "").c_str(), "begins with 'title:'"},
                     {changed("g-", "x").c_str(), "line 3: 'x' is not a piece"},
                     {changed("g-", "").c_str(), "8 columns"},
                     {changed("y* .  .  .  .  .  .  .  #", "").c_str(), "6 rows"},
                     {changed("(r)", "(B)").c_str(), "only a coloured piece"},
                     {changed("|i", "|x").c_str(), "not a bar"},
                     {changed("|i", "|i |w").c_str(), "two bars"},
                     {changed(".  v", "v  v").c_str(), "drop column 1 is closed"},
                     {changed("#  r", "- -w - - - - - - -\n#  r").c_str(), "drop column 2 is closed"},
                     {changed("v  v  v  v  v  v  v  v", ". . . . . . . .").c_str(), "at least one drop column"},
                 });
}

} // namespace
} // namespace vork::bake
