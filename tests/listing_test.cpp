/*
 * Checks the exact listing text, and the exit status and message that follow a good or failed
 * write. The display tests capture std::cout by swapping its buffer for a string; they share that
 * global stream, so its buffer and formatting are put back for the next test. The finish tests
 * pass their own streams instead, over a buffer that refuses writes or flushes as the table row
 * asks, with errno set by hand.
 */
#include "listing.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view header = "Displaying scores: \n";

// Names a parameterised case after its table row, in test names and failure messages.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& testCase)
{
    // GoogleTest accepts only letters, digits and underscores here, and names must be unique
    // within one instantiation.
    return testCase.param.name;
}

// Runs displayScores with std::cout pointed at a buffer and returns what it wrote.
std::string captureDisplay(const int* scores)
{
    std::ostringstream buffer;
    // Swapping the buffer leaves flags, fill and width alone, which the formatting test relies on.
    // The old buffer has to return before the local one is destroyed, or std::cout would point at
    // a dead object.
    std::streambuf* const saved = std::cout.rdbuf(buffer.rdbuf());
    displayScores(scores);
    std::cout.rdbuf(saved);
    return buffer.str();
}

struct DisplayCase {
    const char* name;
    std::array<int, scoreCount> scores;
    // Excludes the header, which the test body prepends.
    std::string expectedLines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DisplayCase; failure messages then show the row's name instead of raw bytes.
void PrintTo(const DisplayCase& testCase, std::ostream* out) { *out << testCase.name; }

class DisplayScoresTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayScoresTest, WritesHeaderThenPositionAndScorePerLine)
{
    const DisplayCase& testCase = GetParam();
    EXPECT_EQ(captureDisplay(testCase.scores.data()), std::string(header) + testCase.expectedLines);
}

// Positions follow array order whatever the values; numbers use the stream's defaults.
INSTANTIATE_TEST_SUITE_P(
    Arrays, DisplayScoresTest,
    testing::Values(
        DisplayCase{"ordered",
                    {61, 69, 76, 88, 90},
                    "Student 1: 61\nStudent 2: 69\nStudent 3: 76\nStudent 4: 88\nStudent 5: 90\n"},
        DisplayCase{"unordered",
                    {88, 76, 90, 61, 69},
                    "Student 1: 88\nStudent 2: 76\nStudent 3: 90\nStudent 4: 61\nStudent 5: 69\n"},
        DisplayCase{"negatives_and_zero",
                    {-7, 0, -100, 5, -1},
                    "Student 1: -7\nStudent 2: 0\nStudent 3: -100\nStudent 4: 5\nStudent 5: -1\n"},
        DisplayCase{"int_limits",
                    {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0,
                     std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max() - 1},
                    "Student 1: -2147483648\nStudent 2: 2147483647\nStudent 3: 0\n"
                    "Student 4: -2147483647\nStudent 5: 2147483646\n"},
        DisplayCase{"duplicates",
                    {70, 70, 50, 50, 70},
                    "Student 1: 70\nStudent 2: 70\nStudent 3: 50\nStudent 4: 50\nStudent 5: 70\n"}),
    caseName<DisplayCase>);

TEST(DisplayScores, ReadsExactlyFiveScores)
{
    // The sixth value is a sentinel: a loop running one step too far would add "Student 6: 424242"
    // and break the comparison, yet still read inside the array.
    const std::array<int, scoreCount + 1> scores = {1, 2, 3, 4, 5, 424242};
    EXPECT_EQ(captureDisplay(scores.data()),
              std::string(header) +
                  "Student 1: 1\nStudent 2: 2\nStudent 3: 3\nStudent 4: 4\nStudent 5: 5\n");
}

TEST(DisplayScores, LeavesStreamFormattingAsItWas)
{
    // Non-default settings that leave decimal output alone, so only this check
    // would notice a routine that reset them.
    const std::ios_base::fmtflags savedFlags = std::cout.flags();
    const char savedFill = std::cout.fill('*');
    std::cout.setf(std::ios_base::showbase | std::ios_base::uppercase);
    const std::ios_base::fmtflags flagsBefore = std::cout.flags();

    const std::array<int, scoreCount> scores = {61, 69, 76, 88, 90};
    captureDisplay(scores.data());

    EXPECT_EQ(std::cout.flags(), flagsBefore);
    EXPECT_EQ(std::cout.fill(), '*');
    // Formatted inserts reset the width to zero, so another value would mean a setw left pending
    // for the next output.
    EXPECT_EQ(std::cout.width(), 0);
    // EXPECT failures do not end the test, so the restore runs even after a mismatch.
    std::cout.flags(savedFlags);
    std::cout.fill(savedFill);
}

// A stream buffer standing in for standard output: it can refuse bytes as they
// are written (an unbuffered terminal gone bad) or only when flushed (a full disk).
class FailingBuffer : public std::stringbuf {
public:
    FailingBuffer(bool failWrites, bool failFlush) : failWrites_(failWrites), failFlush_(failFlush)
    {
    }

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        // Accepting zero of count characters makes the inserting stream record an error.
        return failWrites_ ? 0 : std::stringbuf::xsputn(text, count);
    }
    int_type overflow(int_type character) override
    {
        // Characters can also arrive one at a time through here, so both paths must refuse.
        return failWrites_ ? traits_type::eof() : std::stringbuf::overflow(character);
    }
    // A result of -1 makes the stream's flush set badbit.
    int sync() override { return failFlush_ ? -1 : 0; }

private:
    bool failWrites_;
    bool failFlush_;
};

struct FinishCase {
    const char* name;
    bool failWrites;
    bool failFlush;
    // The failing buffer never sets errno itself, so the row supplies it; 0 means no known reason,
    // and the message then ends after "write error".
    int errnoAfterWrite;
    int expectedStatus;
    std::string expectedError;
};

void PrintTo(const FinishCase& testCase, std::ostream* out) { *out << testCase.name; }

class FinishListingTest : public testing::TestWithParam<FinishCase> {};

TEST_P(FinishListingTest, ReportsWhetherTheListingWasWritten)
{
    const FinishCase& testCase = GetParam();
    FailingBuffer buffer(testCase.failWrites, testCase.failFlush);
    std::ostream out(&buffer);
    std::ostringstream err;

    out << "Student 1: 61\n";
    // Assigned after the insertion, so that nothing done while writing can replace the value
    // finishListing reads.
    errno = testCase.errnoAfterWrite;
    EXPECT_EQ(finishListing(out, err), testCase.expectedStatus);
    EXPECT_EQ(err.str(), testCase.expectedError);
}

// In write_refused the buffer's own sync would succeed, so that row shows an earlier failed write
// is still reported. Expected reasons come from strerror because their wording varies by platform.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FinishListingTest,
    testing::Values(FinishCase{"written", false, false, 0, EXIT_SUCCESS, ""},
                    // errno may hold anything after a success; it must not turn into a failure.
                    FinishCase{"written_with_stale_errno", false, false, ENOENT, EXIT_SUCCESS, ""},
                    FinishCase{"flush_refused", false, true, ENOSPC, EXIT_FAILURE,
                               std::string("scores: write error: ") + std::strerror(ENOSPC) + "\n"},
                    FinishCase{"write_refused", true, false, EBADF, EXIT_FAILURE,
                               std::string("scores: write error: ") + std::strerror(EBADF) + "\n"},
                    FinishCase{"refused_without_reason", true, true, 0, EXIT_FAILURE,
                               "scores: write error\n"}),
    caseName<FinishCase>);

} // namespace
