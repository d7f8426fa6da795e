#ifndef SCORES_LISTING_HPP
#define SCORES_LISTING_HPP

#include <iosfwd>

// How many scores the program holds and lists.
inline constexpr int scoreCount = 5;

// Writes a header line and one numbered line for each of the first scoreCount
// scores to std::cout. Leaves the stream's formatting state as it was.
void displayScores(const int* scores);

// Flushes out and returns the process exit status. When out could not take the
// whole listing, writes one line to err naming the program and, from errno,
// the reason, and returns EXIT_FAILURE.
int finishListing(std::ostream& out, std::ostream& err);

#endif
