/*
 * Measures bracket depth before parsing, so text nested past the limit is turned down before a
 * value that deep is ever built.
 */
#include "platform/data/json_text.h"

namespace engine {

namespace {

// How deep the brackets of `text` nest, outside strings; a quick pass that
// needs no stack of its own.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so the inner quote in "a\"[" does not
            // end the string and its bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closer can take this below zero and hide later openers, but the parser
            // rejects the text at that closer.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

nlohmann::json parseDesignerJson(std::string_view text, std::string* problem) {
    if (nestingDepth(text) > kMaxJsonDepth) {
        if (problem)
            *problem = "too deeply nested (more than " + std::to_string(kMaxJsonDepth) + " levels)";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() && problem) *problem = "malformed JSON";
    return data;
}

}  // namespace engine
