/*
 * Leaves the writes in displayScores unchecked, because a stream remembers a failure until
 * finishListing turns it into an exit status.
 */
#include "listing.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

void displayScores(const int* scores)
{
    std::cout << "Displaying scores: \n";
    for (int i = 0; i < scoreCount; ++i) {
        std::cout << "Student " << i + 1 << ": " << scores[i] << "\n";
    }
}

int finishListing(std::ostream& out, std::ostream& err)
{
    // Also fails when an earlier write did, whatever the flush itself would return.
    if (out.flush()) {
        return EXIT_SUCCESS;
    }
    // Read errno before anything else can change it.
    const int error = errno;
    err << "scores: write error";
    if (error != 0) {
        err << ": " << std::strerror(error);
    }
    err << "\n";
    return EXIT_FAILURE;
}
