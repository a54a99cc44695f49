/*
 * Turns an input stream into bounded lines, and batch rows into ordered output. Rows gather on the
 * caller's thread until a block is full or flushed; submit() then puts the same block on two
 * queues, one the workers take from and one the writer empties strictly from the front. One mutex
 * and one condition variable serve the queues, the closing flag and the outcome. finish() comes
 * last, since it lets the queues run dry and joins the threads.
 */
#include "cli/rows.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace quindra::cli {

namespace {

// Rows a block holds, and how many blocks may wait at once for each thread:
// small enough that a slow row holds back little, large enough that the
// threads meet rarely.
constexpr std::size_t blockRows = 256;
// With 4 threads, 4 * 4 = 16 blocks, or 4096 rows, may be unwritten before submit() waits.
constexpr std::size_t blocksPerThread = 4;

} // namespace

// For std::cin the bytes come from the descriptor, past the stream's own buffer, so nothing may
// have been read through std::cin before.
LineReader::LineReader(std::istream &in) : in_(in), standardInput_(&in == &std::cin), buffer_(lineLimit) {}

// Overwrites the buffer, so it may run only when pos_ has reached end_.
bool LineReader::refill() {
    pos_ = end_ = 0;
    if (eof_ || error_)
        return false;
    std::size_t got = 0;
    if (standardInput_) {
        ssize_t n;
        do
            n = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            error_ = errno;
            return false;
        }
        got = static_cast<std::size_t>(n);
    } else {
        in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        got = static_cast<std::size_t>(in_.gcount());
        if (in_.bad()) {
            error_ = -1;
            return false;
        }
    }
    // On a pipe or a terminal a short read is not the end of the input; a read of 0 bytes is.
    lastShort_ = got < buffer_.size();
    if (got == 0)
        eof_ = true;
    end_ = got;
    return got > 0;
}

LineReader::Got LineReader::next(std::string &line) {
    line.clear();
    for (;;) {
        if (pos_ == end_ && !refill()) {
            // A failed read wins over a partly gathered line, and error_ stays set, so a later
            // call answers the same.
            if (error_)
                return Got::error;
            // The last line may have no line feed.
            if (skipping_ || line.empty())
                return (skipping_ = false, Got::end);
            return Got::line;
        }
        const char *start = buffer_.data() + pos_;
        const auto *feed = static_cast<const char *>(std::memchr(start, '\n', end_ - pos_));
        const std::size_t take = feed ? static_cast<std::size_t>(feed - start) : end_ - pos_;
        pos_ += take + (feed ? 1 : 0);
        if (skipping_) {
            if (feed)
                skipping_ = false;
            continue;
        }
        // A line of exactly 65536 bytes passes; one byte more is refused. When the line feed is in
        // this piece, pos_ is already past it and nothing is left to skip.
        if (line.size() + take > lineLimit) {
            // Told at once; the rest of the line is read and dropped.
            line.clear();
            skipping_ = feed == nullptr;
            return Got::tooLong;
        }
        line.append(start, take);
        if (feed)
            return Got::line;
    }
}

std::string LineReader::reason() const {
    return error_ > 0 ? std::strerror(error_) : std::string("the input stream failed");
}

// At least one thread: with 0 the limit in submit() would be 0 blocks and its wait would not end.
OrderedRows::OrderedRows(std::ostream &out, Compute compute, unsigned threads)
    : out_(out), compute_(std::move(compute)), threads_(std::max(1u, threads)) {
    gathering_.reserve(blockRows);
    // Started in the body, because closing_, outcome_ and failed_ are declared after writer_ and
    // must be set before write() reads them.
    writer_ = std::thread([this] { write(); });
}

OrderedRows::~OrderedRows() {
    if (writer_.joinable())
        finish();
}

bool OrderedRows::add(BatchRow row) {
    gathering_.push_back(std::move(row));
    if (gathering_.size() == blockRows)
        submit();
    return !failed_;
}

void OrderedRows::flush() { submit(); }

void OrderedRows::submit() {
    if (gathering_.empty())
        return;
    auto block = std::make_shared<Block>();
    block->rows.swap(gathering_);
    gathering_.reserve(blockRows);
    std::unique_lock lock(mutex_);
    // Bounded memory: wait while enough blocks are on their way.
    changed_.wait(lock, [&] { return toWrite_.size() < threads_ * blocksPerThread || outcome_.writeFailed; });
    if (outcome_.writeFailed)
        return;
    toCompute_.push_back(block);
    toWrite_.push_back(block);
    // One more thread while blocks wait for one, up to the number allowed.
    if (workers_.size() < threads_ && (workers_.empty() || toCompute_.size() > 1))
        workers_.emplace_back([this] { work(); });
    changed_.notify_all();
}

void OrderedRows::work() {
    for (;;) {
        std::shared_ptr<Block> block;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !toCompute_.empty() || closing_; });
            if (toCompute_.empty())
                return;
            block = toCompute_.front();
            toCompute_.pop_front();
        }
        block->texts.reserve(block->rows.size());
        // Runs without the lock, so compute_ is called from several threads at once.
        for (const BatchRow &row : block->rows) {
            bool completed = false;
            block->texts.push_back(compute_(row, completed));
            block->refused = block->refused || !completed;
        }
        const std::lock_guard lock(mutex_);
        // Setting done under the lock is what hands the finished texts over to the writer.
        block->done = true;
        changed_.notify_all();
    }
}

void OrderedRows::write() {
    for (;;) {
        std::shared_ptr<Block> block;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(
                lock, [&] { return (!toWrite_.empty() && toWrite_.front()->done) || (closing_ && toWrite_.empty()); });
            if (toWrite_.empty())
                return;
            // The block stays in the queue while it is written, so it still counts towards the
            // limit in submit().
            block = toWrite_.front();
        }
        std::string failure;
        bool failed = false;
        {
            // The text of the block, then at once out of the process.
            errno = 0;
            for (const std::string &text : block->texts) {
                out_.write(text.data(), static_cast<std::streamsize>(text.size()));
                if (!out_)
                    break;
            }
            if (out_)
                out_.flush();
            if (!out_) {
                failed = true;
                failure = errno ? std::strerror(errno) : std::string();
            }
        }
        const std::lock_guard lock(mutex_);
        toWrite_.pop_front();
        outcome_.refused = outcome_.refused || block->refused;
        if (failed) {
            outcome_.writeFailed = true;
            outcome_.writeError = failure;
            failed_ = true;
            // Nothing more goes out: what waits is dropped.
            toCompute_.clear();
            // A worker in the middle of a dropped block keeps it alive through its own pointer.
            toWrite_.clear();
        }
        changed_.notify_all();
    }
}

OrderedRows::Outcome OrderedRows::finish() {
    submit();
    {
        const std::lock_guard lock(mutex_);
        // Workers leave only once toCompute_ is empty, so blocks already queued are still computed
        // and written.
        closing_ = true;
        changed_.notify_all();
    }
    for (std::thread &t : workers_)
        t.join();
    workers_.clear();
    if (writer_.joinable())
        writer_.join();
    return outcome_;
}

} // namespace quindra::cli
