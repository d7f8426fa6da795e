#include <algorithm>
#include <cerrno>
#include <iostream>
#include <iterator>

#include "listing.hpp"

int main()
{
    int scores[scoreCount] = {88, 76, 90, 61, 69};
    std::sort(std::begin(scores), std::end(scores));
    // A failed write is explained from errno; start-up may have left it set.
    errno = 0;
    displayScores(scores);
    return finishListing(std::cout, std::cerr);
}
