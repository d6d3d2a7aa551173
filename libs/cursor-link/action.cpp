#include "fields.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace cursor_link {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they are.");

// The rule for a text, the same for the sender and the reader.

base::Result<> check_length(std::uint64_t length) {
    if (length > longest_text)
        return base::error("a text length of {} bytes, expected at most {}", length, longest_text);
    return {};
}

base::Result<> check_content(std::string_view text) {
    if (!base::is_valid_utf8(text))
        return base::error("a text is not valid UTF-8");
    return {};
}

/// Hands the bytes of a message to `Output`, piece by piece.
template <typename Output>
struct Writer {
    Output output;

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void write(Number number) { output({reinterpret_cast<const char*>(&number), sizeof number}); }

    void write(const std::string& text) {
        write(std::uint64_t{text.size()});
        output(text);
    }

    void write(const std::optional<SkinData>& skin) {
        write(skin.has_value());
        if (skin)
            write_fields(*skin);
    }

    void write(const Action& action) {
        write(static_cast<std::uint32_t>(action.index()));
        std::visit([this](const auto& message) { write_fields(message); }, action);
    }

    void write_fields(const auto& record) {
        for_each_field(record, [this](std::size_t, const auto& field) { write(field); });
    }
};

/// Finds the first text of a message that breaks the rule.
struct TextCheck {
    base::Result<> result;

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void check(Number) {}

    void check(const std::string& text) {
        if (result)
            result = check_length(text.size()).and_then([&] { return check_content(text); });
    }

    void check(const std::optional<SkinData>& skin) {
        if (skin)
            check_fields(*skin);
    }

    void check_fields(const auto& record) {
        for_each_field(record, [this](std::size_t, const auto& field) { check(field); });
    }
};

/// Takes values from the front of some bytes. Once it has stopped, it reads nothing more.
class Reader {
public:
    explicit Reader(base::BytesView bytes) : rest_(bytes) {}

    std::size_t bytes_left() const { return rest_.size(); }
    bool ran_out() const { return ran_out_; }
    const std::optional<base::Error>& fault() const { return fault_; }

    void read(Action& action) {
        std::uint32_t index = 0;
        read(index);
        if (!select(action, index, std::make_index_sequence<std::variant_size_v<Action>>()))
            return refuse(
                fmt::format("invalid value: integer `{}`, expected variant index 0 <= i < {}",
                            index, std::variant_size_v<Action>));
        std::visit([this](auto& message) { read_fields(message); }, action);
    }

private:
    template <std::size_t... Index>
    static bool select(Action& action, std::size_t index, std::index_sequence<Index...>) {
        return ((index == Index && (action.emplace<Index>(), true)) || ...);
    }

    void refuse(std::string reason) { fault_ = base::Error{std::move(reason)}; }
    void refuse(const base::Result<>& checked) {
        if (!checked)
            fault_ = checked.error();
    }

    base::BytesView take(std::uint64_t count) {
        if (!fault_ && count > rest_.size())
            ran_out_ = true;
        if (fault_ || ran_out_)
            return {};
        auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void read(Number& number) {
        if (auto bytes = take(sizeof number); !bytes.empty())
            std::memcpy(&number, bytes.data(), sizeof number);
    }

    bool read_flag(std::string_view meaning) {
        std::uint8_t byte = 0;
        read(byte);
        if (byte > 1)
            refuse(fmt::format("invalid {} {}, expected 0 or 1", meaning, byte));
        return byte == 1;
    }

    void read(bool& value) { value = read_flag("bool byte"); }

    void read(std::string& text) {
        std::uint64_t length = 0;
        read(length);
        // Waiting for the bytes of a longer text would wait for ever, and take all memory.
        if (auto checked = check_length(length); !checked)
            return refuse(checked);
        text = take(length);
        refuse(check_content(text));
    }

    void read(std::optional<SkinData>& skin) {
        if (read_flag("tag"))
            read_fields(skin.emplace());
    }

    void read_fields(auto& record) {
        for_each_field(record, [this](std::size_t, auto& field) { read(field); });
    }

    base::BytesView rest_;
    bool ran_out_ = false;
    std::optional<base::Error> fault_;
};

} // namespace

base::Bytes encode(const Action& action) {
    std::size_t length = 0;
    Writer{[&](base::BytesView piece) { length += piece.size(); }}.write(action);

    base::Bytes bytes;
    bytes.reserve(length);
    Writer{[&](base::BytesView piece) { bytes += piece; }}.write(action);
    return bytes;
}

base::Result<> check_texts(const Action& action) {
    TextCheck check;
    std::visit([&](const auto& message) { check.check_fields(message); }, action);
    return check.result;
}

void Decoder::feed(base::BytesView bytes) {
    buffer_.erase(0, std::exchange(decoded_, 0));
    buffer_ += bytes;
}

base::Result<std::optional<Action>> Decoder::next() {
    Reader reader(base::BytesView(buffer_).substr(decoded_));
    Action action;
    reader.read(action);
    if (reader.fault())
        return tl::unexpected(*reader.fault());
    if (reader.ran_out())
        return std::nullopt;
    decoded_ = buffer_.size() - reader.bytes_left();
    return action;
}

} // namespace cursor_link
