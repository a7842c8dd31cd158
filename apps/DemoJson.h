#pragma once

// Reading the demo's input files: every problem becomes an InputError that names the file, the entry and
// what is wrong, so that the program can say it and stop before it draws anything.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Math/Vector2d.h"

namespace demo {

// A fault of an input file, its message ready for the user: "<file>: <entry>: <what is wrong>".
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON value of an input file and where it stands in it ("walls[2] \"W3\""), for the messages.
class JsonEntry {
public:
    JsonEntry(std::string file, std::string where, const nlohmann::json& value)
        : m_file(std::move(file)), m_where(std::move(where)), m_value(&value) {}

    // The file's top-level object; an InputError for a file that cannot be read or is no JSON object.
    static nlohmann::json ParseFile(const std::string& file);

    const std::string& GetWhere() const { return m_where; }
    bool Has(const std::string& key) const { return m_value->is_object() && m_value->contains(key); }
    // Whether the member is there and holds a number (of any kind).
    bool HoldsNumber(const std::string& key) const { return Has(key) && (*m_value)[key].is_number(); }
    // An InputError for a member not among `keys`, most often a misspelt one.
    void AllowOnly(const std::vector<std::string>& keys) const;

    // The member, which must be there.
    JsonEntry Member(const std::string& key) const;
    // The members of an array member, each named "<key>[i]"; none when the member is absent.
    std::vector<JsonEntry> ArrayMember(const std::string& key) const;
    // This entry under a clearer name, e.g. with the entry's own name added.
    JsonEntry Renamed(std::string where) const { return JsonEntry(m_file, std::move(where), *m_value); }

    double Number(const std::string& key) const;
    double Number(const std::string& key, double fallback) const;
    // A number above zero.
    double PositiveNumber(const std::string& key, double fallback) const;
    int Integer(const std::string& key) const;
    bool Boolean(const std::string& key, bool fallback) const;
    std::string String(const std::string& key) const;
    std::optional<std::string> OptionalString(const std::string& key) const;
    // A list of names, or a single name standing for a list of one.
    std::vector<std::string> Names(const std::string& key) const;
    // A plan point: [x, y] in millimetres.
    drav::Vector2d Point(const std::string& key) const;
    std::optional<drav::Vector2d> OptionalPoint(const std::string& key) const;
    std::vector<double> Numbers(const std::string& key) const;
    // The member's text, which must be one of `choices`; its index in them.
    std::size_t Choice(const std::string& key, const std::vector<std::string>& choices) const;
    std::size_t Choice(const std::string& key, const std::vector<std::string>& choices,
                       std::size_t fallback) const;

    // An InputError about this entry.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const nlohmann::json& Required(const std::string& key) const;
    std::string ChildWhere(const std::string& key) const;
    double ToNumber(const std::string& key, const nlohmann::json& value) const;
    drav::Vector2d ToPoint(const std::string& key, const nlohmann::json& value) const;

    std::string m_file;
    std::string m_where;
    const nlohmann::json* m_value;
};

// "\"W3\"" for messages.
std::string Quoted(const std::string& text);

}  // namespace demo
