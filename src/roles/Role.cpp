/*
 * Looks roles up in `kRoles` by colour, type or word. The `findRole` functions return null for no
 * match; the `roleOf` functions log the number and fall back on the first role, so their reference
 * is always valid.
 */
#include "roles/Role.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace vork {
namespace {

template <class Name>
const Role* findBy(Name Role::*member, Name name) {
    const auto role = std::ranges::find(kRoles, name, member);
    return role == kRoles.end() ? nullptr : &*role;
}

template <class Name>
const Role& requireRole(Name name) {
    if (const Role* role = findRole(name))
        return *role;
    log::problem("No role has the number " + std::to_string(static_cast<int>(name)));
    return kRoles.front();
}

} // namespace

const Role* findRole(RoleColorType color) {
    return findBy(&Role::color, color);
}

const Role* findRole(RoleType type) {
    return findBy(&Role::type, type);
}

const Role* findRole(std::string_view word) {
    const Role* role = findBy(&Role::word, word);
    // "pink" matches no `word`, so the second search finds purple by its `pieceWord`.
    return role ? role : findBy(&Role::pieceWord, word);
}

const Role& roleOf(RoleColorType color) {
    return requireRole(color);
}

const Role& roleOf(RoleType type) {
    return requireRole(type);
}

} // namespace vork
