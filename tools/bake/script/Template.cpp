/*
 * Turns template text into a tree of statements by recursive descent. readUntilCloser collects
 * text, prints and tags until a closing word; readTag picks the reader for a tag, and readers of
 * blocks call readUntilCloser again for their bodies. All of them advance one shared
 * ExpressionReader, so the order of reads is the grammar. Errors from any depth surface in parse,
 * which adds the file and line.
 */
#include "script/Template.h"

#include "base/Error.h"

#include <algorithm>

namespace vork::bake {
namespace {

using Kind = Statement::Kind;

class TemplateParser {
public:
    // `counted` and the reader must start on the same characters, because place() measures the
    // distance between them.
    TemplateParser(std::string_view text, const std::string& file) : file(file), counted(text.data()), reader(text) {}

    Template parse() {
        try {
            Template statements;
            // At the top level only the end of the text may stop the run, so a stray "end" or
            // "else" is an error.
            if (const std::string closer = readUntilCloser(statements); !closer.empty())
                fail("this '{}' belongs to no block", closer);
            return statements;
        } catch (const Error& error) {
            fail("{}: {}", place(), error.what());
        }
    }

private:
    std::string place() {
        // Counts only the line breaks passed since the last call, so the text is scanned once
        // however often a place is asked for. This relies on the reader never moving back.
        line += std::count(counted, reader.rest().data(), '\n');
        counted = reader.rest().data();
        return fmt::format("{}:{}", file, line);
    }

    size_t distanceToTag() const {
        const std::string_view rest = reader.rest();
        size_t brace = rest.find('{');
        // A brace counts only with '{', '%' or '#' behind it: in "a { b {{ x }}" the one at 2 is
        // skipped and 6 is returned. A brace that ends the text is plain text too.
        while (brace != rest.npos && rest.substr(brace + 1, 1).find_first_of("{%#") != 0)
            brace = rest.find('{', brace + 1);
        return brace;
    }

    /// Returns the word that ended the run ("end", "else" or "elif"), or nothing at the end of the text.
    std::string readUntilCloser(Template& statements) {
        for (;;) {
            if (const std::string_view text = reader.take(distanceToTag()); !text.empty())
                statements.push_back({Kind::Text, {}, std::string(text)});
            if (reader.accept("{#")) {
                reader.take(reader.rest().find("#}"));
                reader.expect("#}");
            } else if (reader.accept("{{")) {
                // Initializers run in order, so the place is taken before the expression moves the
                // reader on.
                statements.push_back({.kind = Kind::Print, .place = place(), .value = reader.expression()});
                reader.expect("}}");
            } else if (reader.accept("{%")) {
                const std::string word = reader.name();
                // The "%}" is left unread because "elif" still has a condition before it. Whoever
                // receives the word must read the rest of the tag.
                if (word == "end" || word == "else" || word == "elif")
                    return word;
                statements.push_back(readTag(word));
            } else {
                return "";
            }
        }
    }

    void readBody(Template& body, const std::string& opened) { expectEnd(readUntilCloser(body), opened); }

    void expectEnd(const std::string& closer, const std::string& opened) {
        // Besides the end of the text, this catches an "else" or "elif" in a block that takes
        // none, such as a loop, or a second "else".
        if (closer != "end")
            fail("the block opened at {} has no end", opened);
        reader.expect("%}");
    }

    Statement readTag(const std::string& word) {
        Statement tag{.place = place()};
        if (word == "if")
            readIf(tag);
        else if (word == "set")
            readSet(tag);
        else if (word == "for")
            readFor(tag);
        else if (word == "macro")
            readMacro(tag);
        else if (word == "call")
            readCall(tag);
        else
            readWithArguments(tag, word);
        return tag;
    }

    void readIf(Statement& tag) {
        tag.kind = Kind::If;
        tag.value = reader.expression();
        reader.expect("%}");
        const std::string closer = readUntilCloser(tag.body);
        if (closer == "elif") {
            // An "elif" becomes a single If nested in `otherwise`. That inner call also reads the
            // "end" shared by the whole chain, so none may be expected here.
            tag.otherwise.push_back(readTag("if"));
        } else if (closer == "else") {
            reader.expect("%}");
            readBody(tag.otherwise, tag.place);
        } else {
            expectEnd(closer, tag.place);
        }
    }

    void readSet(Statement& tag) {
        tag.kind = Kind::Set;
        tag.arguments = reader.arguments("%}");
        for (const auto& [name, value] : tag.arguments.items)
            if (name.empty())
                fail("expected 'set name = value'");
    }

    void readFor(Statement& tag) {
        tag.kind = Kind::For;
        tag.names.push_back(reader.name());
        if (reader.accept(","))
            tag.names.push_back(reader.name());
        reader.expect("in");
        tag.value = reader.expression();
        reader.expect("%}");
        readBody(tag.body, tag.place);
    }

    void readMacro(Statement& tag) {
        tag.kind = Kind::Macro;
        tag.text = reader.name();
        reader.expect("(");
        while (!reader.accept(")")) {
            tag.names.push_back(reader.name());
            // `names` and the items stay in step, one item for each parameter. A parameter without
            // a default gets an empty expression.
            tag.arguments.items.emplace_back(tag.names.back(), reader.accept("=") ? reader.expression() : nullptr);
            reader.accept(",");
        }
        reader.expect("%}");
        readBody(tag.body, tag.place);
    }

    void readCall(Statement& tag) {
        tag.kind = Kind::Call;
        tag.text = reader.name();
        reader.expect("(");
        tag.arguments = reader.arguments(")");
        reader.expect("%}");
        readBody(tag.body, tag.place);
    }

    void readWithArguments(Statement& tag, const std::string& word) {
        tag.kind = word == "import" ? Kind::Import : word == "include" ? Kind::Include : Kind::Block;
        tag.text = word;
        tag.arguments = reader.arguments("%}");
        // Any unknown word opens a block and therefore needs an "end"; only import and include
        // stand alone.
        if (tag.kind == Kind::Block)
            readBody(tag.body, tag.place);
    }

    std::string file;
    const char* counted; ///< how far `line` has been counted
    long line = 1;
    ExpressionReader reader;
};

} // namespace

Template parseTemplate(std::string_view text, const std::string& file) {
    return TemplateParser(text, file).parse();
}

} // namespace vork::bake
