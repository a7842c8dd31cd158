/*
 * Reads a JSON file and checks each value at the moment it is asked for. ParseFile yields the root
 * object; a JsonEntry pairs a value with its file name and its path, and Member and ArrayMember go
 * down while extending that path. The typed getters fetch through Required and report a bad value
 * through Fail, which throws an InputError naming file and path. Variants with a fallback or an
 * optional result ask Has first, so only an absent member is excused, not a wrong one.
 */
#include "DemoJson.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace demo {

namespace {

std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    constexpr std::size_t longest = 40;
    // Keeps messages short when a large object stands in the wrong place: at most 40 characters of
    // the text, then three dots.
    if (text.size() > longest) {
        text = text.substr(0, longest) + "...";
    }
    return text;
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string WithoutExceptionId(const std::string& message) {
    const std::size_t end = message.find("] ");
    // rfind from position 0 tests the beginning only. A message without the prefix or without its
    // closing bracket is returned unchanged.
    return message.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? message.substr(end + 2)
                                                                                 : message;
}

}  // namespace

// Puts quotes around the text as it is; quotes inside it are not escaped.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

nlohmann::json JsonEntry::ParseFile(const std::string& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // The test for a regular file turns away directories, which some platforms let a stream open.
    // With the error code argument it reports failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error) || !stream) {
        throw InputError(file + ": cannot be read");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(content.str());
    } catch (const nlohmann::json::exception& error) {
        throw InputError(file + ": not valid JSON: " + WithoutExceptionId(error.what()));
    }
    // The getters look members up by key, so a list or a bare value at the top is refused here.
    if (!document.is_object()) {
        throw InputError(file + ": not valid here: the file must hold one JSON object");
    }
    return document;
}

// Always throws, and callers count on it: they use the value after a failed check without
// returning, and Choice has no return after this call. An entry at walls[2] in plan.json gives
// "plan.json: walls[2]: 'height' is missing"; for the root the path is left out.
void JsonEntry::Fail(const std::string& problem) const {
    throw InputError(m_file + ": " + (m_where.empty() ? "" : m_where + ": ") + problem);
}

// The result refers into the parsed document and is valid only as long as that document. The
// object test comes first, so a value of the wrong kind is not reported as a missing member.
const nlohmann::json& JsonEntry::Required(const std::string& key) const {
    if (!m_value->is_object()) {
        Fail("must be a JSON object, not " + Describe(*m_value));
    }
    const auto found = m_value->find(key);
    if (found == m_value->end()) {
        Fail("'" + key + "' is missing");
    }
    return *found;
}

// The root has an empty path, so its members get no leading dot: "view" below the root,
// "walls[2].at" below a list entry.
std::string JsonEntry::ChildWhere(const std::string& key) const {
    return m_where.empty() ? key : m_where + "." + key;
}

// Catches misspelt keys, which the getters with a fallback would otherwise take for absent ones.
void JsonEntry::AllowOnly(const std::vector<std::string>& keys) const {
    if (!m_value->is_object()) {
        Fail("must be a JSON object, not " + Describe(*m_value));
    }
    for (const auto& member : m_value->items()) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) {
            Fail("unknown member '" + member.key() + "'");
        }
    }
}

JsonEntry JsonEntry::Member(const std::string& key) const {
    return JsonEntry(m_file, ChildWhere(key), Required(key));
}

// A missing list reads as an empty one. Each entry carries its zero-based index in its path, such
// as walls[0], so a later failure names the exact entry.
std::vector<JsonEntry> JsonEntry::ArrayMember(const std::string& key) const {
    std::vector<JsonEntry> entries;
    if (!Has(key)) {
        return entries;
    }
    const nlohmann::json& array = Required(key);
    if (!array.is_array()) {
        Fail("'" + key + "' must be a list, not " + Describe(array));
    }
    const std::string prefix = ChildWhere(key);
    for (std::size_t index = 0; index < array.size(); ++index) {
        entries.emplace_back(m_file, prefix + "[" + std::to_string(index) + "]", array[index]);
    }
    return entries;
}

double JsonEntry::ToNumber(const std::string& key, const nlohmann::json& value) const {
    // The type test runs first, because get<double> would throw the library's own exception on a
    // text or a list.
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        Fail("'" + key + "' is not a number: " + Describe(value));
    }
    return value.get<double>();
}

double JsonEntry::Number(const std::string& key) const {
    return ToNumber(key, Required(key));
}

// The fallback covers only an absent key; a present value that is no number still fails.
double JsonEntry::Number(const std::string& key, double fallback) const {
    return Has(key) ? Number(key) : fallback;
}

double JsonEntry::PositiveNumber(const std::string& key, double fallback) const {
    const double number = Number(key, fallback);
    // Zero is refused as well as negative numbers.
    if (number <= 0.0) {
        Fail("'" + key + "' must be above zero, not " + Describe(Required(key)));
    }
    return number;
}

int JsonEntry::Integer(const std::string& key) const {
    const nlohmann::json& value = Required(key);
    // The limits are compared on the JSON value before conversion, so 3000000000 is refused
    // instead of being narrowed to a wrong int. A number written as 3.0 is refused too, as the
    // library stores it as floating point.
    if (!value.is_number_integer() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        Fail("'" + key + "' is not a whole number: " + Describe(value));
    }
    return value.get<int>();
}

bool JsonEntry::Boolean(const std::string& key, bool fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    const nlohmann::json& value = Required(key);
    if (!value.is_boolean()) {
        Fail("'" + key + "' must be true or false, not " + Describe(value));
    }
    return value.get<bool>();
}

std::string JsonEntry::String(const std::string& key) const {
    const nlohmann::json& value = Required(key);
    // An empty text fails like a value of the wrong type, so callers never get an empty string.
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail("'" + key + "' must be a non-empty text, not " + Describe(value));
    }
    return value.get<std::string>();
}

std::optional<std::string> JsonEntry::OptionalString(const std::string& key) const {
    if (!Has(key)) {
        return std::nullopt;
    }
    return String(key);
}

std::vector<std::string> JsonEntry::Names(const std::string& key) const {
    const nlohmann::json& value = Required(key);
    // A single name becomes a list of one. An empty list is accepted and gives no names, but an
    // empty name inside a list fails.
    if (value.is_string()) {
        return {String(key)};
    }
    if (!value.is_array()) {
        Fail("'" + key + "' must be a name or a list of names, not " + Describe(value));
    }
    std::vector<std::string> names;
    for (const nlohmann::json& name : value) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            Fail("'" + key + "' must list names, not " + Describe(name));
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

drav::Vector2d JsonEntry::ToPoint(const std::string& key, const nlohmann::json& value) const {
    // The size is tested before the elements are read, so value[0] and value[1] exist when they
    // are reached. A third coordinate is refused, not ignored.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
        !std::isfinite(value[0].get<double>()) || !std::isfinite(value[1].get<double>())) {
        Fail("'" + key + "' must be a point [x, y] of two numbers, not " + Describe(value));
    }
    return {value[0].get<double>(), value[1].get<double>()};
}

drav::Vector2d JsonEntry::Point(const std::string& key) const {
    return ToPoint(key, Required(key));
}

std::optional<drav::Vector2d> JsonEntry::OptionalPoint(const std::string& key) const {
    if (!Has(key)) {
        return std::nullopt;
    }
    return Point(key);
}

std::vector<double> JsonEntry::Numbers(const std::string& key) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_array()) {
        Fail("'" + key + "' must be a list of numbers, not " + Describe(value));
    }
    std::vector<double> numbers;
    for (const nlohmann::json& number : value) {
        // One bad element fails the whole list, and the message shows that element. An empty list
        // is valid.
        numbers.push_back(ToNumber(key, number));
    }
    return numbers;
}

// Returns the position of the text in choices, so the order of that list is part of the contract
// with the caller. The comparison is exact, including case, and of equal choices the first wins.
std::size_t JsonEntry::Choice(const std::string& key, const std::vector<std::string>& choices) const {
    const std::string text = String(key);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (choices[index] == text) {
            return index;
        }
    }
    std::string known;
    for (const std::string& choice : choices) {
        known += (known.empty() ? "" : ", ") + Quoted(choice);
    }
    Fail("'" + key + "' must be one of " + known + ", not " + Quoted(text));
}

std::size_t JsonEntry::Choice(const std::string& key, const std::vector<std::string>& choices,
                              std::size_t fallback) const {
    // The fallback is returned as given, without a check against the number of choices.
    return Has(key) ? Choice(key, choices) : fallback;
}

}  // namespace demo
