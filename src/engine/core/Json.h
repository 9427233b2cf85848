#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A JSON value whose objects keep their members in order. It keeps the parser's heavy header out of ours.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    // Written with the fewest digits that give the float back.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Members value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    // Compact, without white space.
    std::string Dump() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsNumber() const { return Holds<std::int64_t>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    // Each of these throws `JsonError` for a value of another kind, or out of its range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    // A member of an object, or null.
    const Json* Find(std::string_view key) const;
    // A member that must be there.
    const Json& At(std::string_view key) const;
    // Adds or replaces a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json member);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};
