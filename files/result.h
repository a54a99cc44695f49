// The outcome of a file operation: a value, or the reason it failed, written
// for the user (it names the path). Nothing here shows a message: the caller
// decides how to tell the user.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace quindra {

template <typename T = std::monostate> class Result {
public:
    static Result success(T value = {}) { return Result(std::move(value)); }
    static Result failure(QString reason) {
        Result r;
        r.reason_ = std::move(reason);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *value_; }
    T &value() { return *value_; }
    const QString &reason() const { return reason_; }

private:
    Result() = default;
    explicit Result(T value) : value_(std::move(value)) {}
    std::optional<T> value_;
    QString reason_;
};

using Status = Result<>;

} // namespace quindra
