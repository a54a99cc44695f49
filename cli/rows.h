// The rows of --batch and --sweep: read from standard input a line at a
// time with a bound on a line's length, computed on several threads, and
// written in their order, each block as soon as it and every block before it
// are complete, so that what was computed is out before anything can stop
// the batch, and memory follows the rows in flight, not the whole input.
#pragma once

#include "calc/design.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quindra::cli {

// One design of a batch or a sweep: its line, and its inputs or why its line
// makes no design. A sweep's row also carries its numbers, its frequency
// one that was never a text; a batch's are read from its texts.
struct BatchRow {
    int line = 0;
    DesignInput input;
    std::optional<DesignNumbers> numbers;
    std::string error;
};

// The lines of an input stream, each at most `lineLimit` bytes. Standard
// input is read with the system's read, so that a failure has its reason.
class LineReader {
public:
    static constexpr std::size_t lineLimit = 65536; // bytes, the line feed not counted

    explicit LineReader(std::istream &in);

    enum class Got {
        line,    // `line` holds the next line, without its line feed
        tooLong, // the next line passed the limit: dropped up to its line feed
        end,     // no more lines
        error,   // the input could not be read: reason()
    };
    Got next(std::string &line);
    // Why the input could not be read.
    std::string reason() const;
    // Everything read so far is used and the last read returned less than it
    // asked for: the input is waiting for its writer.
    bool drained() const { return pos_ == end_ && lastShort_; }

private:
    bool refill();

    std::istream &in_;
    bool standardInput_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false, lastShort_ = false;
    int error_ = 0;         // errno of a failed read, or -1 when the stream gives none
    bool skipping_ = false; // dropping the rest of a line that passed the limit
};

// Computes rows on up to `threads` threads and writes them to `out` in their
// order. `compute` turns a row into its text and says whether it completed.
class OrderedRows {
public:
    using Compute = std::function<std::string(const BatchRow &, bool &completed)>;
    OrderedRows(std::ostream &out, Compute compute, unsigned threads);
    ~OrderedRows();
    OrderedRows(const OrderedRows &) = delete;
    OrderedRows &operator=(const OrderedRows &) = delete;

    // Adds a row; false once a write has failed (nothing more will be written).
    bool add(BatchRow row);
    // Sends the rows gathered so far off now, not when a block is full.
    void flush();

    struct Outcome {
        bool refused = false; // some row was refused
        bool writeFailed = false;
        std::string writeError; // why, when known
    };
    // Waits until every row added is written (or a write failed).
    Outcome finish();

private:
    struct Block {
        std::vector<BatchRow> rows;
        std::vector<std::string> texts;
        bool refused = false;
        bool done = false;
    };
    void submit();
    void work();
    void write();

    std::ostream &out_;
    Compute compute_;
    unsigned threads_;
    std::vector<BatchRow> gathering_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Block>> toCompute_;
    std::deque<std::shared_ptr<Block>> toWrite_; // every block not yet written, in order
    std::vector<std::thread> workers_;
    std::thread writer_;
    bool closing_ = false;
    Outcome outcome_;
    std::atomic<bool> failed_{false}; // outcome_.writeFailed, read without the lock on each row
};

} // namespace quindra::cli
