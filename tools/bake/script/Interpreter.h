#pragma once

#include "base/Sources.h"
#include "script/Template.h"

namespace vork::bake {

/// Runs one template, with whatever it imports, includes and loads. Its user gives meaning to the blocks that the
/// language itself does not know.
class Interpreter {
public:
    /// Receives a block's arguments, and a function that runs its body and returns the text.
    using BlockHandler = std::function<void(const Call&, const std::function<std::string()>& body)>;

    /// A file that is not found beside the one that names it is looked for in `searchFolder`.
    Interpreter(const Sources& sources, const Scope& globals, std::string searchFolder);
    Interpreter(const Interpreter&) = delete;

    void define(const std::string& name, Function function) { builtIns.define(name, std::move(function)); }
    void defineBlock(const std::string& name, BlockHandler handler) { blocks[name] = std::move(handler); }

    void run(const std::string& file);
    /// What has been written outside any block so far, by the file and its imports.
    const std::string& output() const { return topLevel; }

private:
    void execute(const Template& statements, Scope& scope, std::string& out);
    void execute(const Statement& statement, Scope& scope, std::string& out);
    std::string capture(const Template& statements, const Scope& outer);
    void loop(const Statement& statement, const Scope& scope, std::string& out);
    Value callMacro(const Statement& macro, const Scope& home, const Call& call);
    void runBlock(const Statement& statement, const Scope& scope);
    const Scope& importFile(const std::string& file);
    std::string includeFile(const Call& call);
    Value loadJson(const Call& call);
    const Template& parsed(const std::string& file);
    std::string resolve(const std::string& name) const;

    const Sources& sources;
    std::string searchFolder;
    Scope builtIns;
    std::map<std::string, BlockHandler> blocks;
    std::map<std::string, Template> templates;
    std::map<std::string, Scope> imports;
    std::string topLevel;
    const Statement* current = nullptr;
    int importDepth = 0;
    int nesting = 0;
};

} // namespace vork::bake
