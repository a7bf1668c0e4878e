#pragma once

#include "script/Expression.h"

namespace vork::bake {

/// One step of a parsed template.
struct Statement {
    enum class Kind { Text, Print, Set, If, For, Macro, Call, Import, Include, Block };

    Kind kind = Kind::Text;
    std::string place;              ///< "file:line"
    std::string text;               ///< the literal text, or the name of the variable, macro or block
    std::vector<std::string> names; ///< a loop's variables or a macro's parameters
    Expression value;
    Arguments arguments; ///< for a macro, the defaults of its parameters
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
};

using Template = std::vector<Statement>;

/// A tag that the language does not know becomes a `Block`, whose meaning is up to whoever runs the template.
Template parseTemplate(std::string_view text, const std::string& file);

} // namespace vork::bake
