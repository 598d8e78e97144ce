// VARIANT: the tagged value that the factorial, the radix conversions and the
// message boxes pass around. Only the tags that the calculator uses exist.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace runtime {

enum class VarTag : std::uint16_t {
    Empty = 0,
    Int16 = 2,
    Int32 = 3,
    Double = 5,
    Text = 8,
    Missing = 10,  // an argument that was left out
};

// The status code that a missing argument holds.
inline constexpr std::int32_t kMissingArgumentCode = static_cast<std::int32_t>(0x80020004u);

class VARIANT {
public:
    VARIANT() = default;  // empty

    static VARIANT int16(std::int16_t value) { return VARIANT(std::in_place_index<1>, value); }
    static VARIANT int32(std::int32_t value) { return VARIANT(std::in_place_index<2>, value); }
    static VARIANT real(double value) { return VARIANT(std::in_place_index<3>, value); }
    static VARIANT text(std::u16string value) { return VARIANT(std::in_place_index<4>, std::move(value)); }
    static VARIANT missing() { return VARIANT(std::in_place_index<5>, MissingCode{}); }

    VarTag tag() const noexcept;

    // The payload; call only the one that matches tag().
    std::int16_t asInt16() const { return std::get<1>(value_); }
    std::int32_t asInt32() const { return std::get<2>(value_); }
    double asDouble() const { return std::get<3>(value_); }
    const std::u16string& asText() const { return std::get<4>(value_); }
    std::int32_t asMissingCode() const { return std::get<5>(value_).code; }

    friend bool operator==(const VARIANT&, const VARIANT&) = default;

private:
    struct MissingCode {
        std::int32_t code = kMissingArgumentCode;
        friend bool operator==(const MissingCode&, const MissingCode&) = default;
    };
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, double, std::u16string, MissingCode>;

    // Builds the payload in place: no temporary to move from.
    template <std::size_t Index, typename Payload>
    VARIANT(std::in_place_index_t<Index> index, Payload&& payload) : value_(index, std::forward<Payload>(payload)) {}

    Value value_;
};

}  // namespace runtime
