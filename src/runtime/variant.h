// Variant: the tagged value that the factorial, the radix conversions and the
// message boxes pass around. Only the tags that the calculator uses exist.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <variant>

namespace runtime {

enum class VarTag : std::uint16_t {
    Empty = 0,
    Int16 = 2,
    Int32 = 3,
    Real = 5,  // a double
    Text = 8,
};

class Variant {
public:
    Variant() = default;  // empty

    static Variant int16(std::int16_t value) { return Variant(std::in_place_index<1>, value); }
    static Variant int32(std::int32_t value) { return Variant(std::in_place_index<2>, value); }
    static Variant real(double value) { return Variant(std::in_place_index<3>, value); }
    // The text is made in place from what a std::u16string is made of: a string
    // to move, characters to copy, or an object that converts to a string.
    template <typename Text>
        requires std::constructible_from<std::u16string, Text>
    static Variant text(Text&& value) {
        return Variant(std::in_place_index<4>, std::forward<Text>(value));
    }

    VarTag tag() const noexcept {
        static constexpr VarTag kTags[] = {VarTag::Empty, VarTag::Int16, VarTag::Int32, VarTag::Real, VarTag::Text};
        const std::size_t index = value_.index();  // in the order of Value's alternatives
        return index < std::size(kTags) ? kTags[index] : VarTag::Empty;
    }

    // The payload; call only the one that matches tag().
    std::int16_t asInt16() const { return std::get<1>(value_); }
    std::int32_t asInt32() const { return std::get<2>(value_); }
    double asReal() const { return std::get<3>(value_); }
    const std::u16string& asText() const { return std::get<4>(value_); }
    // The double, or null for any other tag: one test instead of tag() and asReal().
    const double* ifReal() const noexcept { return std::get_if<3>(&value_); }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, double, std::u16string>;

    // Builds the payload in place: no temporary to move from.
    template <std::size_t Index, typename Payload>
    Variant(std::in_place_index_t<Index> index, Payload&& payload) : value_(index, std::forward<Payload>(payload)) {}

    Value value_;
};

}  // namespace runtime
