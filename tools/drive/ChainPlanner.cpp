#include "drive/ChainPlanner.h"

#include "board/rules/Sweeps.h"
#include "drive/Appraiser.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vork::drive {
namespace {

constexpr int kShortestChain = 3;
/// How many chains of each length are grown further, for this move and for the next.
constexpr std::size_t kWideBeam = 96;
constexpr std::size_t kNarrowBeam = 16;
/// How many of the best chains are followed up, and how much their sequels count.
constexpr std::size_t kFinalists = 10;
constexpr float kSequelShare = 0.6f;
/// How much a growing chain is favoured for each piece that it can still get to.
constexpr float kRoomWorth = 0.15f;

struct Chain {
    std::array<std::int8_t, kFieldCells> path{};
    int length = 0;
    Effect effect;
    /// The cells that it may take, which grow as area pieces join.
    CellSet open = 0;
    /// The piece that carries the travelling skill, and the type of the skill piece that joined last.
    int carrier = -1;
    SpriteType skill = SpriteType::None;
    float value = 0;
    float promise = 0;

    int end() const { return path[length - 1]; }
};

/// Grows the chains of each colour one piece at a time, keeping the most promising.
class ChainSearch {
public:
    ChainSearch(const Position& position, std::size_t width)
        : position(position), appraiser(position), width(width),
          convertible(position.where([](const Piece& piece) { return piece.isFreeBullet() && isPlain(piece.type); })),
          skillPieces(position.where([](const Piece& piece) { return isSkill(piece.type); })) {}

    /// The best chain that ends in each cell, the best first.
    std::vector<Chain> run() {
        for (const SpriteType color : kColors)
            for (std::vector<Chain> beam = startsOf(color); !beam.empty();)
                beam = grow(beam);
        std::vector<Chain> found;
        std::ranges::copy_if(best, std::back_inserter(found), [](const Chain& chain) { return chain.length > 0; });
        std::ranges::stable_sort(found, std::greater{}, &Chain::value);
        return found;
    }

    Position after(const Chain& chain) const { return appraiser.after(chain.effect); }

private:
    std::vector<Chain> startsOf(SpriteType color) {
        Chain empty;
        empty.effect.color = color;
        empty.open =
            position.where([color](const Piece& piece) { return piece.isChainable() && piece.isSameType(color); });
        std::vector<Chain> starts;
        forEachCell(empty.open, [&](int index) {
            if (position.pieces[index]->canStartChain())
                starts.push_back(extended(empty, index));
        });
        return starts;
    }

    std::vector<Chain> grow(const std::vector<Chain>& beam) {
        std::vector<Chain> longer;
        for (const Chain& chain : beam)
            forEachCell(position.steps[chain.end()] & chain.open, [&](int index) {
                Chain& next = longer.emplace_back(extended(chain, index));
                if (next.length >= kShortestChain && (best[index].length == 0 || next.value > best[index].value))
                    best[index] = next;
            });
        const auto identity = [](const Chain& chain) {
            return std::tuple(-chain.promise, chain.effect.chain, chain.end(), chain.effect.holders);
        };
        std::ranges::stable_sort(longer, {}, identity);
        longer.erase(std::ranges::unique(longer, {}, identity).begin(), longer.end());
        // Until they are long enough to be played, no chain may be lost.
        if (longer.size() > width && longer.front().length >= kShortestChain)
            longer.resize(width);
        return longer;
    }

    Chain extended(Chain chain, int index) {
        const Piece& piece = *position.pieces[index];
        chain.path[chain.length++] = static_cast<std::int8_t>(index);
        chain.effect.chain |= bit(index);
        if (isAround(piece.type))
            chain.open |=
                convertible & setOf(shapeAround(kInnerCells[index], position.areaRadius[colorIndex(piece.type)]));
        chain.open &= ~chain.effect.chain;
        passSkill(chain, index);
        chain.value = appraiser.valueOf(chain.effect);
        chain.promise = chain.value + kRoomWorth * static_cast<float>(std::popcount(roomOf(chain)));
        return chain;
    }

    /// A skill piece joins with a skill of its own; any other piece takes the last one over, unless it is hooked.
    void passSkill(Chain& chain, int index) {
        const Piece& piece = *position.pieces[index];
        if (isSkill(piece.type)) {
            chain.skill = piece.type;
        } else if (chain.carrier < 0 || piece.hooked) {
            chain.carrier = -1;
            return;
        } else {
            chain.effect.holders &= ~bit(chain.carrier);
        }
        chain.carrier = index;
        chain.effect.holders |= bit(index);
        std::tie(chain.effect.swept, chain.effect.bombed) = sweepsOf(chain);
    }

    std::pair<CellSet, bool> sweepsOf(const Chain& chain) {
        const CellSet spent = chain.effect.chain & skillPieces;
        const auto [known, isNew] = sweeps.try_emplace({chain.effect.holders, spent, chain.skill});
        if (!isNew)
            return known->second;
        ChainSkills skills{.chain = {}, .holders = {}, .latest = chain.skill};
        forEachCell(spent, [&](int index) { skills.chain.push_back(kInnerCells[index]); });
        for (int i = 0; i < chain.length; ++i)
            if (chain.effect.holders & bit(chain.path[i]))
                skills.holders.push_back(kInnerCells[chain.path[i]]);
        const SkillMarks marks =
            markSkills(position, skills, [this](SpriteType type) { return position.reach[colorIndex(type)]; });
        const CellSet swept = position.where(
            [&marks](const Piece& piece) { return marks.at[piece.cell].reached || marks.at[piece.cell].bombed; });
        return known->second = {swept, marks.bombReached};
    }

    CellSet roomOf(const Chain& chain) const {
        CellSet room = 0;
        for (CellSet edge = bit(chain.end()); edge;) {
            CellSet beyond = 0;
            forEachCell(edge, [&](int index) { beyond |= position.steps[index]; });
            edge = beyond & chain.open & ~room;
            room |= edge;
        }
        return room;
    }

    const Position& position;
    const Appraiser appraiser;
    const std::size_t width;
    const CellSet convertible;
    const CellSet skillPieces;
    PerCell<Chain> best;
    std::map<std::tuple<CellSet, CellSet, SpriteType>, std::pair<CellSet, bool>> sweeps;
};

/// The best chains, leaving out those that clear the same pieces as a better one.
std::vector<Chain> finalistsAmong(const std::vector<Chain>& chains) {
    const auto footprint = [](const Chain& chain) { return chain.effect.chain | chain.effect.swept; };
    std::vector<Chain> finalists;
    for (const Chain& chain : chains)
        if (finalists.size() < kFinalists && std::ranges::count(finalists, footprint(chain), footprint) == 0)
            finalists.push_back(chain);
    return finalists;
}

float sequelValue(const Position& position) {
    if (position.level.stepsLeft <= 0)
        return 0;
    const std::vector<Chain> chains = ChainSearch(position, kNarrowBeam).run();
    return chains.empty() ? 0 : std::max(chains.front().value, 0.0f);
}

} // namespace

Cells planChain(const Position& position) {
    ChainSearch search(position, kWideBeam);
    std::vector<Chain> finalists = finalistsAmong(search.run());
    if (finalists.empty())
        return {};
    for (Chain& chain : finalists)
        chain.value += kSequelShare * sequelValue(search.after(chain));
    const Chain& chosen = *std::ranges::max_element(finalists, {}, &Chain::value);
    Cells cells;
    for (int i = 0; i < chosen.length; ++i)
        cells.push_back(kInnerCells[chosen.path[i]]);
    return cells;
}

} // namespace vork::drive
